// The timeline's parts: modifier windows on their track, the running sub-effect's switches,
// the two factories by class name and the compatibility table.
#include "ClientEffectTestKit.h"

#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/SubEffectCompatibilityTable.h"
#include "shared/clientEffect/SubEffectModifier.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectModifierTrack.h"
#include "shared/clientEffect/SubEffectTemplate.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"

#include "shared/data/DataEncoder.h"

#include <cfloat>
#include <cmath>
#include <functional>

using namespace ClientEffectTestKit;

namespace SubEffectTrackTestNamespace
{
	std::shared_ptr<SubEffectModifier> makeModifier(char const * const name, bool const singleShot = false)
	{
		// Always makes the recording kind by its canonical name, then sets the name and the
		// single-shot flag asked for.
		std::shared_ptr<SubEffectModifier> const modifier = SubEffectModifierFactory::create(CrcString(RecordingClientEffectKinds::cms_modifierName));
		modifier->setName(CrcString(name));
		modifier->setSingleShot(singleShot);
		return modifier;
	}

	// "name [start end]" per entry, in track order.
	std::vector<std::string> describe(SubEffectModifierTrack::Modifiers const & modifiers)
	{
		std::vector<std::string> lines;
		for (SubEffectModifierTrack::Modifiers::value_type const & entry : modifiers)
		{
			char text[96];
			// Formats the window with %g, so a single shot at 2.5 shows as "m [2.5 2.5]".
			snprintf(text, sizeof(text), " [%g %g]", static_cast<double>(entry.first.start), static_cast<double>(entry.first.end));
			lines.push_back(entry.second->getName().getStdString() + text);
		}
		return lines;
	}

	// Counts calls to onStop, so a test can see how many times stop reached the sub-effect's own
	// hook.
	class CountingSubEffect : public SubEffect
	{
	public:
		using SubEffect::SubEffect;
		void onStop() override { ++stops; }
		int stops = 0;
	};
}

using namespace SubEffectTrackTestNamespace;

TEST_F(ClientEffectTest, aModifiersWindowOnItsTrackStartsAtZeroAndASingleShotLastsAnInstant)
{
	struct Case
	{
		char const * what;
		bool singleShot;
		float start;
		float end;
		std::string window;
		// Whether the frame (0, 10) finds it.
		bool active;
	};
	std::vector<Case> const cases = {
		{"a single shot ends where it starts", true, 2.5f, 4.0f, "m [2.5 2.5]", true},
		{"a reversed window is turned round", false, 4.0f, 2.5f, "m [2.5 4]", true},
		{"a window is cut at 0", false, -1.0f, 2.0f, "m [0 2]", true},
		{"a window wholly before 0 ends before it starts and never plays", false, -3.0f, -1.0f, "m [0 -1]", false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		SubEffectModifierTrack track;
		// Each case adds one modifier and checks the window the track stored, not the one it was
		// given.
		track.add(makeModifier("m", c.singleShot), c.start, c.end);
		EXPECT_EQ(describe(track.getModifiers()), std::vector<std::string>{c.window});
		SubEffectModifierTrack::Modifiers active;
		// The frame from 0 to 10 covers every stored window whose end is not below its start. The
		// wholly negative case ends up as [0 -1] and is not found.
		track.collect(0.0f, 10.0f, active, false);
		EXPECT_EQ(active.size(), c.active ? 1u : 0u);
	}
}

TEST_F(ClientEffectTest, aTrackKeepsItsModifiersInWindowOrderOnceEachAndItsRangeStartsAtZero)
{
	SubEffectModifierTrack track;
	// A new track reports the range [0 1]. Computing it with no modifiers gives [0 0].
	EXPECT_EQ(track.getTimeRange().start, 0.0f);
	EXPECT_EQ(track.getTimeRange().end, 1.0f);
	track.computeTimeRange();
	EXPECT_EQ(track.getTimeRange().start, 0.0f);
	EXPECT_EQ(track.getTimeRange().end, 0.0f);

	std::shared_ptr<SubEffectModifier> const a = makeModifier("a");
	std::shared_ptr<SubEffectModifier> const b = makeModifier("b");
	std::shared_ptr<SubEffectModifier> const c = makeModifier("c");
	track.add(a, 3.5f, 4.0f);
	track.add(b, 3.5f, 4.0f);
	track.add(c, 3.25f, 6.0f);
	// A null modifier is ignored: only three entries remain afterwards.
	track.add(nullptr, 1.0f, 2.0f);
	// Equal windows keep the order they came in; every window starts after 3, the range at 0.
	EXPECT_EQ(describe(track.getModifiers()), (std::vector<std::string>{"c [3.25 6]", "a [3.5 4]", "b [3.5 4]"}));
	EXPECT_EQ(track.getTimeRange().start, 0.0f);
	EXPECT_EQ(track.getTimeRange().end, 6.0f);

	// Added again, a modifier keeps one entry: its new window, after the equal ones.
	track.add(a, 3.5f, 4.0f);
	EXPECT_EQ(describe(track.getModifiers()), (std::vector<std::string>{"c [3.25 6]", "b [3.5 4]", "a [3.5 4]"}));
	// Moving c to [1 2] brings it to the front and lowers the range's end from 6 to 4.
	track.add(c, 1.0f, 2.0f);
	EXPECT_EQ(describe(track.getModifiers()), (std::vector<std::string>{"c [1 2]", "b [3.5 4]", "a [3.5 4]"}));
	EXPECT_EQ(track.getTimeRange().end, 4.0f);
	EXPECT_EQ(track.getWindow(c.get()).start, 1.0f);
	// A modifier that is not on the track gets the empty window, from FLT_MAX to -FLT_MAX.
	EXPECT_EQ(track.getWindow(makeModifier("elsewhere").get()).start, FLT_MAX);
	EXPECT_EQ(track.getWindow(makeModifier("elsewhere").get()).end, -FLT_MAX);

	// NaN windows (a file may hold them) keep the order strict and never play.
	std::shared_ptr<SubEffectModifier> const d = makeModifier("d");
	// The NaN entry sorts last and leaves the range's end at 4. remove finds it by pointer.
	track.add(d, NAN, NAN);
	EXPECT_EQ(track.getModifiers().size(), 4u);
	EXPECT_EQ(track.getModifiers().rbegin()->second, d);
	EXPECT_EQ(track.getTimeRange().end, 4.0f);
	track.remove(d.get());
	EXPECT_EQ(track.getModifiers().size(), 3u);
}

TEST_F(ClientEffectTest, aWindowPlaysInEveryFrameThatMeetsItBothEndsIncluded)
{
	SubEffectModifierTrack track;
	track.add(makeModifier("one to two"), 1.0f, 2.0f);
	track.add(makeModifier("shot", true), 2.5f, 9.0f);
	struct Case
	{
		float previous;
		float current;
		std::vector<std::string> active;
	};
	// Both ends of a frame count. The window [1 2] is found in (0.5, 1.0] and also in (2.0, 2.1].
	// The single shot at 2.5 is found in frames ending or starting at 2.5, but not in one starting
	// at 2.51.
	std::vector<Case> const cases = {
		{0.0f, 0.99f, {}},
		{0.5f, 1.0f, {"one to two [1 2]"}},
		{2.0f, 2.1f, {"one to two [1 2]"}},
		{2.1f, 2.4f, {}},
		{2.4f, 2.5f, {"shot [2.5 2.5]"}},
		{2.5f, 2.6f, {"shot [2.5 2.5]"}},
		{2.51f, 3.0f, {}},
		{0.0f, 3.0f, {"one to two [1 2]", "shot [2.5 2.5]"}},
	};
	SubEffectModifierTrack::Modifiers active;
	// The same list is reused in every case, yet each case's expectation is exact, so a collect
	// with false replaces what was there.
	for (Case const & c : cases)
	{
		track.collect(c.previous, c.current, active, false);
		EXPECT_EQ(describe(active), c.active) << c.previous << " to " << c.current;
	}
	// Kept: the second collection comes after the first.
	track.collect(0.0f, 1.0f, active, false);
	// With true, the shot is added to what the collect just before found, instead of replacing it.
	track.collect(2.5f, 2.5f, active, true);
	EXPECT_EQ(describe(active), (std::vector<std::string>{"one to two [1 2]", "shot [2.5 2.5]"}));
}

TEST_F(ClientEffectTest, aSubEffectStopsOnceAndCountsEachModifierOnce)
{
	std::shared_ptr<SubEffectTemplate> const subEffectTemplate = SubEffectTemplateFactory::create(CrcString(RecordingClientEffectKinds::cms_templateName));
	CountingSubEffect subEffect(*subEffectTemplate);
	EXPECT_FALSE(subEffect.isFinished());
	// Calling stop twice reaches onStop only once, and the sub-effect then reports itself
	// finished.
	subEffect.stop();
	subEffect.stop();
	EXPECT_EQ(subEffect.stops, 1);
	EXPECT_TRUE(subEffect.isFinished());
	EXPECT_EQ(&subEffect.getTemplate(), subEffectTemplate.get());

	std::shared_ptr<SubEffectModifier> const modifier = makeModifier("m");
	EXPECT_FALSE(subEffect.hasModifier(modifier.get()));
	// markModifierApplied returns true only the first time for a given modifier. After that,
	// hasModifier reports it.
	EXPECT_TRUE(subEffect.markModifierApplied(modifier.get()));
	EXPECT_FALSE(subEffect.markModifierApplied(modifier.get()));
	EXPECT_TRUE(subEffect.hasModifier(modifier.get()));
}

TEST_F(ClientEffectTest, aModifiersEditorFieldsComeBackAsTheyWent)
{
	std::shared_ptr<SubEffectModifier> const modifier = makeModifier("pulse", true);
	modifier->setLocalPlayer(true);
	modifier->setTrackColors(PackedArgb(0xff102030u), PackedArgb(0x80405060u));
	DataEncoder encoder;
	// Encodes the name, the single-shot flag, the local-player flag and both track colours, which
	// are then decoded into a modifier made under another name.
	modifier->encode(encoder);

	std::shared_ptr<SubEffectModifier> const decoded = makeModifier("other");
	decoded->decode(encoder);
	EXPECT_EQ(decoded->getName().getStdString(), "pulse");
	EXPECT_TRUE(decoded->isSingleShot());
	EXPECT_TRUE(decoded->isLocalPlayer());
	EXPECT_EQ(decoded->getTrackColor().getArgb(), 0xff102030u);
	EXPECT_EQ(decoded->getTrackTextColor().getArgb(), 0x80405060u);
	// The callback is not edited, and an encoder without the entries changes nothing.
	EXPECT_TRUE(decoded->getCallback().isEmpty());
	// Decoding from an empty encoder keeps the name decoded before.
	decoded->decode(DataEncoder());
	EXPECT_EQ(decoded->getName().getStdString(), "pulse");
}

TEST_F(ClientEffectTest, bothFactoriesMakeAKindByEitherOfItsNamesAndRefuseWhatIsNotBound)
{
	// Either name makes the one kind, initialized, under its canonical type name.
	EXPECT_EQ(SubEffectTemplateFactory::create(CrcString(RecordingClientEffectKinds::cms_templateAlias))->getTypeName().getStdString(), RecordingClientEffectKinds::cms_templateName);
	EXPECT_EQ(SubEffectModifierFactory::create(CrcString(RecordingClientEffectKinds::cms_modifierAlias))->getTypeName().getStdString(), RecordingClientEffectKinds::cms_modifierName);

	struct Case
	{
		char const * what;
		std::function<void()> call;
		char const * fatal;
	};
	CrcString const unbound("NoSuchSubEffectTemplate");
	// Binding by the alias is fatal too, so an alias counts as already bound. The two factories
	// word their messages differently, which is why each case checks only its own fragment.
	std::vector<Case> const cases = {
		{"a template name bound twice", [] { SubEffectTemplateFactory::bind(CrcString(RecordingClientEffectKinds::cms_templateName), nullptr); }, "is already bound"},
		{"a modifier name bound twice", [] { SubEffectModifierFactory::bind(CrcString(RecordingClientEffectKinds::cms_modifierAlias), nullptr); }, "SubEffectModifier: Tag "},
		{"a template name unbound that is not bound", [&] { SubEffectTemplateFactory::unbind(unbound); }, "is not bound"},
		{"a modifier name unbound that is not bound", [&] { SubEffectModifierFactory::unbind(unbound); }, "is not bound"},
		{"a template of a name that is not bound", [&] { SubEffectTemplateFactory::create(unbound); }, "SubEffectTemplate: unknown tag binding "},
		{"a modifier of a name that is not bound", [&] { SubEffectModifierFactory::create(unbound); }, "SubEffectModifier: unknown tag binding "},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		EXPECT_FATAL(c.call(), c.fatal);
	}
}

TEST(ClientEffectFactories, areFatalToUseBeforeTheirInstall)
{
	// Without the ClientEffectTest fixture the factories are not installed. isInstalled and
	// isBound just return false, while create, bind and unbind end in a fatal.
	ScopedThrowingErrorHandler const errors;
	EXPECT_FALSE(SubEffectTemplateFactory::isInstalled());
	EXPECT_FALSE(SubEffectModifierFactory::isBound(CrcString(RecordingClientEffectKinds::cms_modifierName)));
	EXPECT_FATAL(SubEffectTemplateFactory::create(CrcString(RecordingClientEffectKinds::cms_templateName)), "not installed");
	EXPECT_FATAL(SubEffectTemplateFactory::bind(CrcString(RecordingClientEffectKinds::cms_templateName), nullptr), "not installed");
	EXPECT_FATAL(SubEffectModifierFactory::create(CrcString(RecordingClientEffectKinds::cms_modifierName)), "not installed");
	EXPECT_FATAL(SubEffectModifierFactory::unbind(CrcString(RecordingClientEffectKinds::cms_modifierName)), "not installed");
}

TEST_F(ClientEffectTest, theCompatibilityTableAllowsEachKindItsOwnModifiersAndActivate)
{
	struct Case
	{
		char const * templateKind;
		char const * modifierKind;
		bool allowed;
	};
	// Each shown kind accepts its own modifiers, and Sound and HideEquipmentSlot also accept
	// Activate. The recording kind accepts neither Activate nor its own modifier.
	std::vector<Case> const cases = {
		{"SoundSubEffectTemplate", "SoundSubEffectModifier", true},
		{"SoundSubEffectTemplate", "ActivateSubEffectModifier", true},
		{"SoundSubEffectTemplate", "LightSubEffectModifier", false},
		{"CameraSubEffectTemplate", "CameraTransformSubEffectModifier", true},
		{"CameraSubEffectTemplate", "CameraFovSubEffectModifier", true},
		{"LightSubEffectTemplate", "CameraShakeSubEffectModifier", false},
		{"HideEquipmentSlotSubEffectTemplate", "HideEquipmentSlotSubEffectModifier", true},
		{"HideEquipmentSlotSubEffectTemplate", "ActivateSubEffectModifier", true},
		{"AnimationStateModifierSubEffectTemplate", "AnimationStateModifierSubEffectModifier", true},
		{RecordingClientEffectKinds::cms_templateName, "ActivateSubEffectModifier", false},
		{RecordingClientEffectKinds::cms_templateName, RecordingClientEffectKinds::cms_modifierName, false},
	};
	for (Case const & c : cases)
		EXPECT_EQ(SubEffectCompatibilityTable::isAllowed(CrcString(c.templateKind), CrcString(c.modifierKind)), c.allowed) << c.templateKind << " " << c.modifierKind;
}
