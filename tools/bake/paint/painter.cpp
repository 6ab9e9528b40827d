/*
 * Walks the statement tree of a sprite and paints it onto canvases. PaintFrame takes a blank
 * canvas and starts RunBlock, which passes statements to Run; RunVerb then leads to a shape, to
 * copies, to a definition or back to RunBlock for the children. A Scope carries names, time and
 * the random seed downwards, and a Hand carries surface, placement, opacity and mode. Statements
 * with a finish detour through a layer of their own, taken from a pool that is used as a stack.
 */
#include "bake/paint/painter.h"

#include <glm/common.hpp>

#include "bake/paint/finishes.h"

namespace qv::bake::art {
namespace {

constexpr int kMaxCallDepth = 24;

constexpr std::string_view kCommonOptions =
    "at rot scale flip alpha add cut inside behind when during t seed outline rim tint dissolve shadow halo";
constexpr std::string_view kShapeOptions =
    "flat round bevel grad radial inward corners steps dither soft rough hollow grow noise bricks planks shingles "
    "stones stripes radius chamfer curve taper sharp jag";
// RunVerb takes a verb that is neither a shape nor a key here for a definition, so a group needs
// an entry even without options of its own.
const std::map<std::string_view, std::string_view> kGroupOptions = {
    {"group", ""},           {"layer", ""},   {"mirror", ""},
    {"repeat", "step turn"}, {"scatter", ""}, {"burst", "from angle reach fall drag life delay aim"}};

// When several flags are set, the last one in this table wins.
constexpr std::pair<std::string_view, PaintMode> kModes[] = {
    {"add", PaintMode::Add}, {"cut", PaintMode::Cut}, {"inside", PaintMode::Inside}, {"behind", PaintMode::Behind}};

Value ArgumentOf(const Statement& statement, size_t index, const Scope& scope) {
  if (index >= statement.Arguments.size()) throw ArtMistake(statement.Verb + " needs more arguments");
  return statement.Arguments[index].Evaluate(scope);
}

// Applies "when", "during" and "t"; false when the statement is not to be drawn in this frame.
bool EnterTime(const Options& options, Scope& scope) {
  if (options.Number("when", 1) == 0) return false;
  if (const auto during = options.Get("during")) {
    const float start = during->Number(0);
    const float end = during->NumberOr(1, 1);
    const float now = scope.Get("t").Number();
    if (now < start || now > end) return false;
    // With during from 0.2 to 0.6, a t of 0.3 becomes 0.25. A window without length gives 0
    // instead of dividing by it.
    scope.Set("t", Value::Of(end > start ? (now - start) / (end - start) : 0));
  }
  if (auto time = options.Get("t")) scope.Set("t", std::move(*time));
  return true;
}

// Moves, then turns, then scales what is painted inside.
Affine Moved(const Affine& placement, Vec2 offset, float degrees = 0, Vec2 scale = {1, 1}) {
  const Vec2 right = DirectionOf(degrees);
  return placement * Affine{right * scale.x, Perpendicular(right) * scale.y, offset};
}

Hand Adjusted(Hand hand, const Options& options) {
  const Vec2 scale = options.Pair("scale", {1, 1}) * Vec2(options.Flag("flip") ? -1 : 1, 1);
  hand.Placement = Moved(hand.Placement, options.Pair("at", {0, 0}), options.Number("rot", 0), scale);
  hand.Opacity *= options.Number("alpha", 1);
  for (const auto& [name, mode] : kModes) {
    if (options.Flag(name)) hand.Mode = mode;
  }
  return hand;
}

}  // namespace

void Assign(const Statement& statement, Scope& scope) {
  if (!statement.Arguments.empty()) throw ArtMistake("let takes only name=value pairs");
  // Each pair is set before the next is evaluated, so a later value can use an earlier name.
  for (const auto& [name, value] : statement.Settings) scope.Set(name, value.Evaluate(scope));
}

const Canvas& Painter::PaintFrame(const Statement& sprite, const Scope& scope) {
  // Hands all canvases back, including those still counted when a mistake broke off the last
  // frame.
  m_layersInUse = 0;
  Canvas& canvas = BlankLayer();
  RunBlock(sprite.Children, scope,
           {.Surface = &canvas, .Placement = {.Origin = m_format.Pivot}, .Smooth = m_format.Smooth});
  ApplyFinishes(canvas, Options(sprite, scope), NoiseOf(scope));
  return canvas;
}

void Painter::RunBlock(const std::vector<Statement>& block, const Scope& outer, const Hand& hand) {
  Scope scope(outer, outer.Seed());
  for (const Statement& statement : block) {
    statement.Blame([&] { statement.Verb == "let" ? Assign(statement, scope) : Run(statement, scope, hand); });
  }
}

void Painter::Run(const Statement& statement, const Scope& outer, Hand hand) {
  CheckOptions(statement);
  Scope scope(outer, MixSeed(outer.Seed(), statement.Salt));
  const Options options(statement, scope);
  // A seed of its own replaces the inherited one, so the statement's random choices no longer
  // depend on where it stands.
  if (const auto seed = options.Get("seed")) scope.Reseed(MixSeed(0, static_cast<int>(seed->Number())));
  if (!EnterTime(options, scope)) return;
  hand = Adjusted(hand, options);
  if (statement.Verb == "layer" || AsksForFinish(statement)) return RunOnLayer(statement, scope, hand);
  RunVerb(statement, scope, hand);
}

void Painter::RunVerb(const Statement& statement, const Scope& scope, const Hand& hand) {
  const std::string& verb = statement.Verb;
  if (IsShape(verb)) return DrawShape(statement, scope, hand);
  if (IsAmong(verb, "repeat scatter burst")) return RunCopies(statement, scope, hand);
  // Run has called CheckOptions, which throws for a verb that is not defined, so the lookup finds
  // something.
  if (!kGroupOptions.contains(verb)) return Call(*m_definitions.find(verb)->second, statement, scope, hand);
  RunBlock(statement.Children, scope, hand);
  if (verb == "mirror") {
    Hand mirrored = hand;
    // The same scope is used for both halves, so their random choices match.
    mirrored.Placement = Moved(hand.Placement, {0, 0}, 0, {-1, 1});
    RunBlock(statement.Children, scope, mirrored);
  }
}

void Painter::RunOnLayer(const Statement& statement, const Scope& scope, const Hand& hand) {
  Canvas& layer = BlankLayer();
  // Opacity and mode are left at their defaults here and applied once, when the layer is drawn.
  // Applied twice, an alpha of 0.5 would end up as 0.25.
  RunVerb(statement, scope, {.Surface = &layer, .Placement = hand.Placement, .Smooth = hand.Smooth});
  ApplyFinishes(layer, Options(statement, scope), NoiseOf(scope));
  hand.Surface->Draw(layer, hand.Opacity, hand.Mode);
  // Layers are returned in reverse order: any taken while painting this one are already back.
  --m_layersInUse;
}

void Painter::DrawShape(const Statement& statement, const Scope& scope, Hand hand) {
  const Options options(statement, scope);
  const Vec2 size(m_format.Width, m_format.Height);
  // The last two are the sprite's corners in painting coordinates: a 32 x 32 sprite with pivot
  // (16, 0) spans (-16, 0) to (16, 32).
  ShapeRequest request{{}, options, NoiseOf(scope), -m_format.Pivot, size - m_format.Pivot};
  Paint paint{{}, options, request.Grain, statement.Verb == "glow"};
  for (const Expression& argument : statement.Arguments) {
    Value value = argument.Evaluate(scope);
    if (value.Atoms[0].IsColor) {
      paint.Colors = value.Colors();
    } else {
      request.Arguments.push_back(std::move(value));
    }
  }
  if (paint.Colors.empty() && hand.Mode != PaintMode::Cut) throw ArtMistake(statement.Verb + " needs a colour");
  if (paint.Colors.empty()) paint.Colors = {Rgba(1)};
  if (paint.Glows && hand.Mode == PaintMode::Over) hand.Mode = PaintMode::Add;
  FillShape(MakeShape(statement.Verb, request), paint, hand);
}

// A definition sees the names in force where it is called, so one drawing serves every theme's palette.
void Painter::Call(const Statement& definition, const Statement& call, const Scope& outer, const Hand& hand) {
  if (!call.Arguments.empty()) throw ArtMistake(call.Verb + " takes its parameters as name=value");
  if (m_callDepth == kMaxCallDepth) throw ArtMistake(call.Verb + " calls itself without end");
  Scope scope(outer, outer.Seed());
  for (const auto& [name, fallback] : definition.Settings) {
    const Expression* given = call.Find(name);
    // Given values are evaluated where the call stands, defaults in the new scope, so a default
    // may use parameters set before it.
    scope.Set(name, given ? given->Evaluate(outer) : fallback.Evaluate(scope));
  }
  ++m_callDepth;
  try {
    RunBlock(definition.Children, scope, hand);
  } catch (const PlacedArtMistake& mistake) {
    // The fault often lies with the painting that called a shared drawing, so that is named too.
    if (--m_callDepth > 0) throw;
    // Inner calls rethrow unchanged; the outermost, back at depth 0, adds its place.
    throw PlacedArtMistake(fmt::format("{} (drawn from {})", mistake.what(), call.Place));
  }
  --m_callDepth;
}

void Painter::RunCopies(const Statement& statement, const Scope& outer, const Hand& hand) {
  const float count = std::floor(ArgumentOf(statement, 0, outer).Number());
  for (int index = 0; index < static_cast<int>(count); ++index) {
    const auto i = static_cast<float>(index);
    Scope scope(outer, MixSeed(outer.Seed(), index));
    scope.Set("i", Value::Of(i));
    scope.Set("n", Value::Of(count));
    // Runs from 0 to 1 with both ends included: five copies get 0, 0.25, 0.5, 0.75 and 1, and a
    // lone copy gets 0.
    scope.Set("u", Value::Of(i / std::max(count - 1, 1.f)));
    const Options options(statement, scope);
    Hand copy = hand;
    if (statement.Verb == "repeat") {
      copy.Placement = Moved(hand.Placement, options.Pair("step", {0, 0}) * i, options.Number("turn", 0) * i);
    } else if (statement.Verb == "scatter") {
      // One copy to each strip of the area spreads them evenly.
      const Vec2 share((i + Chance(scope.Seed(), 1)) / count, Chance(scope.Seed(), 2));
      // With 4 copies, the third has x between 0.5 and 0.75 of the area. The corners use the outer
      // scope, so they are the same for all copies.
      const Vec2 spot = glm::mix(ArgumentOf(statement, 1, outer).Pair(), ArgumentOf(statement, 2, outer).Pair(), share);
      copy.Placement = Moved(hand.Placement, glm::round(spot));
    } else if (const auto particle = PlaceParticle(options, scope, hand.Placement)) {
      copy.Placement = *particle;
    } else {
      continue;
    }
    RunBlock(statement.Children, scope, copy);
  }
}

// Sets "t" to the particle's age. In a looping sprite the particles are born in turn and live across the loop's end.
std::optional<Affine> Painter::PlaceParticle(const Options& options, Scope& scope, const Affine& emitter) const {
  const auto chance = [&scope](int salt) { return Chance(scope.Seed(), salt); };
  const float turn = scope.Get("i").Number() / scope.Get("n").Number();
  float elapsed = scope.Get("t").Number() - options.Number("delay", m_format.Loops ? turn : 0);
  // Wraps a particle born late in the loop: t 0.1 with delay 0.75 gives -0.65, which becomes 0.35.
  if (m_format.Loops) elapsed = glm::fract(elapsed);
  const float age = elapsed / options.Number("life", m_format.Loops ? 1 : 0.7f + 0.4f * chance(1));
  // Written so that NaN, as from 0 / 0 with a life of 0, also means no particle.
  if (!(age >= 0 && age < 1)) return std::nullopt;
  scope.Set("t", Value::Of(age));

  const float angle = options.Number("angle", 360 * turn + 40 * chance(2));
  const Vec2 flight = DirectionOf(angle) * options.Number("reach", 12 + 12 * chance(3));
  const Vec2 drop(0, -options.Number("fall", 0));
  const float drag = options.Number("drag", 2);
  // With the default drag of 2, three quarters of the flight is done at half the age, while the
  // fall grows with the square of the age.
  const Vec2 position = options.Pair("from", {0, 0}) + flight * (1 - std::pow(1 - age, drag)) + drop * age * age;
  const Vec2 velocity = flight * drag * std::pow(1 - age, drag - 1) + drop * 2.f * age;
  return Moved(emitter, position, options.Flag("aim") ? AngleOf(velocity) : 0);
}

void Painter::CheckOptions(const Statement& statement) {
  // Repeats and later frames run the same statements, so each is checked once, by address. The
  // statements must stay where they are while the painter lives.
  if (!m_checked.insert(&statement).second) return;
  const auto group = kGroupOptions.find(statement.Verb);
  const auto definition = m_definitions.find(statement.Verb);
  const auto isOwn = [&](const std::string& option) {
    if (IsShape(statement.Verb)) return IsAmong(option, kShapeOptions);
    return group != kGroupOptions.end() ? IsAmong(option, group->second) : definition->second->Find(option) != nullptr;
  };
  // Has to come before the loop, since isOwn dereferences the definition.
  if (!IsShape(statement.Verb) && group == kGroupOptions.end() && definition == m_definitions.end()) {
    throw ArtMistake(fmt::format("there is no shape or definition \"{}\"", statement.Verb));
  }
  for (const Statement::Option& option : statement.Settings) {
    if (!IsAmong(option.Name, kCommonOptions) && !isOwn(option.Name)) {
      throw ArtMistake(fmt::format("{} has no option \"{}\"", statement.Verb, option.Name));
    }
  }
}

Canvas& Painter::BlankLayer() {
  if (m_layersInUse == m_layers.size()) {
    // A deque keeps references to its elements valid when it grows at the end, which the layers
    // still being painted rely on.
    m_layers.emplace_back(m_format.Width, m_format.Height, m_format.TilesX, m_format.TilesY);
  }
  Canvas& layer = m_layers[m_layersInUse++];
  layer.Clear();
  return layer;
}

// PaintFrame takes the first layer before anything asks for noise, and all layers share one
// format.
Noise Painter::NoiseOf(const Scope& scope) const { return {scope.Seed(), m_layers[0].Period()}; }

}  // namespace qv::bake::art
