// Lets a script spread work over frames, and make and destroy objects.
#include "engine/scene/object_tree.h"
#include "game/shell/hot_fix/script_api.h"
#include "game/shell/hot_fix/script_instance_method.h"

namespace qv {
namespace {

// Makes a function that yields into an object with the operations of a routine.
constexpr std::string_view kRoutineOfFunction = R"(
function Routine(body, ...)
  local thread, awaited, arguments = coroutine.create(body), nil, table.pack(...)
  local routine = {}
  function routine:MoveNext()
    local ok, result = coroutine.resume(thread, table.unpack(arguments, 1, arguments.n))
    if not ok then error(result, 0) end
    awaited = result
    return coroutine.status(thread) ~= "dead"
  end
  function routine:Current() return awaited end
  function routine:Dispose() coroutine.close(thread) end
  function routine:Reset() thread = coroutine.create(body) end
  return routine
end)";

// Runs a script object as a routine. Its current value is the seconds to wait, or nil for the next frame.
Routine CoroutineAdapter(ScriptValue routine) {
  const ScriptInstanceMethod moveNext(routine, "MoveNext", 0);
  const ScriptInstanceMethod current(routine, "Current", 0);
  while (moveNext.Invoke().IsTrue()) {
    const ScriptValue seconds = current.Invoke();
    const Wait wait = seconds.IsNumber() ? Seconds(seconds.AsFloat()) : NextFrame();
    co_await wait;
  }
  ScriptInstanceMethod(routine, "Dispose", 0).Invoke();
}

Routine DestroyAfter(Ref<SceneObject> object, float seconds) {
  co_await Seconds(seconds);
  if (object) object->Destroy();
}

// The routines that the script has started, under the numbers by which it knows them, and the names of the functions
// that it started by name.
struct StartedRoutines {
  struct Started {
    RoutineHandle Handle;
    std::string FunctionName;
  };

  int Start(Component& host, const ScriptValue& routine, std::string functionName = {}) {
    std::erase_if(Handles, [](const auto& entry) { return !entry.second.Handle.IsRunning(); });
    const int number = ++LastNumber;
    Handles[number] = {host.StartRoutine(CoroutineAdapter(routine)), std::move(functionName)};
    return number;
  }

  void Stop(int number) {
    if (const auto entry = Handles.find(number); entry != Handles.end()) entry->second.Handle.Stop();
  }

  // Every one that runs that function.
  void Stop(std::string_view functionName) {
    for (auto& [number, started] : Handles) {
      if (started.FunctionName == functionName) started.Handle.Stop();
    }
  }

  std::map<int, Started> Handles;
  int LastNumber = 0;
};

}  // namespace

void OfferRoutinesToScript(ScriptDomain& domain, Component& host) {
  domain.Load(kRoutineOfFunction, "Routine");
  const auto routines = std::make_shared<StartedRoutines>();
  // A routine object, or the path of a function of the script and the one argument that it is run with.
  domain.Offer("MyGameEntry.MyHotFix.DoStartCoroutine", [&host, &domain, routines](ScriptArguments arguments) {
    if (!arguments[0].IsString()) return routines->Start(host, arguments[0]);
    std::string functionName = arguments[0].AsString();
    const ScriptValue function = domain.Find(functionName);
    if (!function.IsFunction()) throw ScriptError(fmt::format("there is no function '{}'", functionName));
    const ScriptValue routine = domain.Find("Routine").Call({function, arguments[1]});
    return routines->Start(host, routine, std::move(functionName));
  });
  domain.Offer("MyGameEntry.MyHotFix.DoStopCoroutime",
               [routines](ScriptArguments arguments) { routines->Stop(arguments[0].AsInt()); });
  domain.Offer("MyGameEntry.MyHotFix.DoStopCoroutine",
               [routines](ScriptArguments arguments) { routines->Stop(arguments[0].AsString()); });

  // The template is an asset path or an object to copy.
  domain.Offer("MyGameEntry.MyHotFix.DoInstantiate", [](ScriptArguments arguments) {
    const ScriptValue source = arguments[0];
    SceneObject* parent = arguments[1].FindObject<SceneObject>();
    if (!source.IsString()) return &source.AsObject<SceneObject>().Clone(parent);
    return &Assets::Get().Load<Template>(source.AsString())->Instantiate(parent);
  });
  domain.Offer("MyGameEntry.MyHotFix.DoDestroyObject", [&host](ScriptArguments arguments) {
    SceneObject& object = arguments[0].AsObject<SceneObject>();
    if (arguments[1].IsNil()) return object.Destroy();
    host.StartRoutine(DestroyAfter(&object, arguments[1].AsFloat()));
  });
}

}  // namespace qv
