-- The hot-fix script. A resource update can replace it, so it leads the start-up handshake: a fix can step in before
-- or after the game reads its data. docs/startup.md lists what a script can reach.
HotFix_Project = {HotFixEntry_HotFix = {}, TestHotFix = {}}

local Entry = HotFix_Project.HotFixEntry_HotFix
local Event = MyGameEntry.Event

function Entry:Constructor()
  self.handlers = {}
end

-- Fires `answer` once every one of the awaited events has arrived.
function Entry:Answer(awaited, answer)
  local missing = #awaited
  for _, event in ipairs(awaited) do
    local function handler()
      self:Forget(event)
      missing = missing - 1
      if missing == 0 then Event.FireNow(answer) end
    end
    self.handlers[event] = handler
    Event.Subscribe(event.EventId, handler)
  end
end

function Entry:Forget(event)
  Event.Unsubscribe(event.EventId, self.handlers[event])
  self.handlers[event] = nil
end

function Entry:Start()
  self:Answer({RequestInitGameDataEventArgs}, ReadyInitGameDataEventArgs)
  -- The services build their pools from the cached templates, so the rows alone are not enough.
  self:Answer({ReadyInitGameDataFinishedEventArgs, GameAssetsIsReadyEventArgs}, StartInitGameDataEventArgs)
  self:Answer({InitGameDataFinishedEventArgs}, RequestStartGameEventArgs)
end

function Entry:ShutDown()
  for event in pairs(self.handlers) do self:Forget(event) end
end

-- The rest of the life cycle, for a fix to fill in.
function Entry:Awake() end
function Entry:OnEnable() end
function Entry:Update(seconds, realSeconds) end
function Entry:LateUpdate(seconds, realSeconds) end
function Entry:FixedUpdate(seconds, realSeconds) end
function Entry:OnDisable() end
function Entry:OnDestroy() end
function Entry:OnApplicationFocus(hasFocus) end
function Entry:OnApplicationPause(isPaused) end
function Entry:OnApplicationQuit() end

function HotFix_Project.TestHotFix.TestDebug()
  print("The hot-fix script is running on " .. _VERSION)
end

-- Classes that stand behind objects of templates, through the adaptors: a form, a button, a switch and a slider in it,
-- and an entity with a trigger. A fix opens the form with
-- MyGameEntry.UI.OpenUIForm("HotFixSampleUIForm", "Popup", {greeting = "..."}) and shows the entity with
-- MyGameEntry.Entity.ShowHotFixEntity(90001, "SampleEntity", x, y).
local SampleUIForm = {}
HotFix_Project.SampleUIForm = SampleUIForm

-- The greeting as the switch and the slider want it: in capitals while shouting, and with up to five marks.
local function ShowGreeting()
  local form = SampleUIForm.shown
  if not form then return end
  local text = SampleUIForm.greeting
  if SampleUIForm.shouting then text = string.upper(text) end
  if SampleUIForm.backwards then text = string.reverse(text) end
  text = text .. string.rep("!", math.floor((SampleUIForm.volume or 0) * 5 + 0.5))
  form:GetText("Greeting"):SetText(text)
end

function SampleUIForm:OnInit(userData, form)
  self.form = form
  self.opened = 0
end

function SampleUIForm:OnOpen(userData)
  self.opened = self.opened + 1
  SampleUIForm.greeting = userData and userData.greeting or "Hello from the hot-fix script"
  SampleUIForm.shown = self.form
  SampleUIForm.backwards = false
  ShowGreeting()
end

function SampleUIForm:OnClose(userData)
  SampleUIForm.shown = nil
end

local SampleButton = {}
HotFix_Project.SampleButton = SampleButton

function SampleButton:OnClickedButton(button)
  self.clicks = (self.clicks or 0) + 1
  if SampleUIForm.shown then SampleUIForm.shown:Close() end
end

-- A class whose method keeps the new value of a switch or a slider in the form's field, and shows the greeting again.
local function GreetingSetting(method, field)
  local class = {}
  class[method] = function(self, value, widget)
    SampleUIForm[field] = value
    ShowGreeting()
  end
  return class
end

-- A click on the greeting reads it backwards, and another the right way round again.
local SampleGreeting = {}
HotFix_Project.SampleGreeting = SampleGreeting

function SampleGreeting:OnPointerClick(label, pointer)
  SampleUIForm.backwards = not SampleUIForm.backwards
  ShowGreeting()
end

HotFix_Project.SampleShout = GreetingSetting("OnToggleValueChanged", "shouting")
HotFix_Project.SampleVolume = GreetingSetting("OnSliderValueChanged", "volume")

local SampleEntity = {}
HotFix_Project.SampleEntity = SampleEntity

function SampleEntity:OnInit(userData, entity)
  self.entity = entity
  self.seconds = 0
end

function SampleEntity:OnShow(userData)
  self.shown = true
end

function SampleEntity:OnUpdate(seconds, realSeconds)
  self.seconds = self.seconds + seconds
end

function SampleEntity:OnHide(userData)
  self.shown = false
end

-- Each marker has its own, which knows how many bodies stand on it.
local SampleMarker = {}
HotFix_Project.SampleMarker = SampleMarker

function SampleMarker:Count(marker, step)
  self.inside = (self.inside or 0) + step
  marker:GetGameObject("Lit"):SetActive(self.inside > 0)
end

function SampleMarker:OnTriggerEnter2D(marker, other) self:Count(marker, 1) end
function SampleMarker:OnTriggerExit2D(marker, other) self:Count(marker, -1) end
