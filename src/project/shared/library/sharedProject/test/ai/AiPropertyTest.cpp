// The AI property and the AI behaviour property: health, level and invulnerability from events
// and baselines, the engaged flag, the abilities they hand over on entering and leaving the
// world; their templates read from forms written by hand, the kit's default file and the
// templates' warnings.
#include "AiBehaviorGraphTestKit.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ai/AiBehaviorProperty.h"
#include "shared/ai/AiBehaviorPropertyTemplate.h"
#include "shared/ai/AiProperty.h"
#include "shared/ai/AiPropertyTemplate.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/property/PropertyTemplateList.h"

#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/AbilityEffectFile.h"
#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/WireBytes.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

using namespace AiBehaviorGraphTestKit;

namespace AiPropertyTestNamespace
{
	// The "DATA" chunk's fields in file order; version "0008" writes the graph name in place
	// of the height.
	struct AiFile
	{
		std::string version = "0009";
		// The values 1 to 12 make each getDataValue(i) equal to i; tree() writes the first eight,
		// then two after the attribute table, then two after the primary ability name.
		float dataValues[12] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f};
		// The list's default: an empty name is fetched too, and warns.
		std::string attributeTable = "attribute/default.atr";
		// The three ability names are empty by default, and the tests show that an empty name
		// gives no ability, no add or remove event and a primary range of 0.
		std::string primary;
		std::string secondary;
		std::string death;
		// Only version "0008" writes this; the other versions write the overhead height in its
		// place, just before the display name's successor.
		std::string graph;
		std::string displayName = "Ogre";
		// Left out for "0008", so a template of that version reports the default height of 2.0
		// rather than 3.5.
		float overheadUiHeight = 3.5f;
		// Appended in order inside the "CAV " form; each entry comes from condition().
		std::vector<DataFileBuilder> conditions;

		// Nests FORM "AI_P" > FORM version > chunk "DATA", then FORM "CAV " beside the chunk. The
		// last three end() calls close "CAV ", the version form and "AI_P", in that order.
		DataFileBuilder tree() const
		{
			DataFileBuilder tree;
			tree.form("AI_P").form(version).chunk("DATA");
			for (int i = 0; i < 8; ++i)
				tree.f32(dataValues[i]);
			// The order here is the reader's field order, so moving any call shifts every later
			// field, e.g. the primary name would be read as a float.
			tree.str(attributeTable).f32(dataValues[8]).f32(dataValues[9]).str(primary).f32(dataValues[10]).f32(dataValues[11]).str(secondary).str(death);
			if (version == "0008")
				tree.str(graph);
			tree.str(displayName);
			if (version != "0008")
				tree.f32(overheadUiHeight);
			tree.end().form("CAV ");
			for (DataFileBuilder const & condition : conditions)
				tree.append(condition);
			tree.end().end().end();
			return tree;
		}
	};

	// Builds FORM "COND" > FORM "0000" with a "DATA" chunk (name, value), then an "OBPR" form of
	// prerequisites and an "OBAC" form of actions; the final end() calls close "OBAC", "0000" and
	// "COND".
	DataFileBuilder condition(std::string const & name, float const value, std::vector<DataFileBuilder> const & prerequisites, std::vector<DataFileBuilder> const & actions)
	{
		DataFileBuilder tree;
		tree.form("COND").form("0000").chunk("DATA").str(name).f32(value).end().form("OBPR");
		for (DataFileBuilder const & prerequisite : prerequisites)
			tree.append(prerequisite);
		tree.end().form("OBAC");
		for (DataFileBuilder const & action : actions)
			tree.append(action);
		tree.end().end().end();
		return tree;
	}

	// One form holding a "0000" chunk with one string. The tests pass "ATOP" as a prerequisite and
	// "RTOA" as an action, which are kept, and "ZZZP" and "ZZZA", which are dropped with a
	// warning.
	DataFileBuilder chunkForm(char const * const tag, std::string const & text)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").str(text).end().end();
		return tree;
	}

	// Records the hooks; the rest is the shared property.
	class RecordingAiProperty : public AiProperty
	{
	public:
		using AiProperty::AiProperty;

		// Hook calls in the order they arrive; the amounts are cast to int, so 30.0f is recorded
		// as "30".
		std::vector<std::string> calls;

	protected:
		void onHealthDamage(uint32 const sourceId, float const amount) override { calls.push_back("health " + std::to_string(sourceId) + " " + std::to_string(static_cast<int>(amount))); }
		void onManaDamage(uint32 const sourceId, float const amount) override { calls.push_back("mana " + std::to_string(sourceId) + " " + std::to_string(static_cast<int>(amount))); }
		void onInvulnerableChanged(bool const invulnerable) override { calls.push_back(invulnerable ? "invulnerable" : "vulnerable"); }
	};

	// The ability names fired on an object, as "+name" and "-name".
	class AbilityListener
	{
	public:
		// Subscribes for this one object only. It keeps a reference, so the object must outlive
		// the listener; the destructor unsubscribes with the same member pointers.
		explicit AbilityListener(Object & object) : m_object(object)
		{
			AddAbilityEvent::get().subscribe(m_object, this, &AbilityListener::added);
			RemoveAbilityEvent::get().subscribe(m_object, this, &AbilityListener::removed);
		}
		~AbilityListener()
		{
			AddAbilityEvent::get().unsubscribe(m_object, this, &AbilityListener::added);
			RemoveAbilityEvent::get().unsubscribe(m_object, this, &AbilityListener::removed);
		}

		Texts heard;

	private:
		// Appends in firing order, which lets the tests check both which abilities were added and
		// the order of adds and removes.
		void added(CrcString const & name) { heard.push_back("+" + name.getStdString()); }
		void removed(CrcString const & name) { heard.push_back("-" + name.getStdString()); }

		Object & m_object;
	};

	class AiPropertyTest : public AiBehaviorGraphTest
	{
	protected:
		// Writes an ability template holding only these fields. A nonzero autoMoveRange or a true
		// autoAttack is what later makes validation warn.
		void writeAbility(char const * const name, float const range, float const autoMoveRange = 0.0f, bool const autoAttack = false)
		{
			AbilityTemplateFile file;
			file.range = range;
			file.autoMoveRange = autoMoveRange;
			file.autoAttackWhenCast = autoAttack;
			m_kit.writeFile(name, file.tree().toIff());
		}

		// Writes the file, then fetches it through the template list. The dynamic cast gives null
		// if the tag in the file binds to some other template class.
		std::shared_ptr<AiPropertyTemplate const> fetchAi(char const * const name, AiFile const & file)
		{
			m_kit.writeFile(name, file.tree().toIff());
			return std::dynamic_pointer_cast<AiPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
		}

		// Builds a template from no file; the tests show that it holds the same defaults as the
		// kit's default file.
		std::shared_ptr<AiPropertyTemplate const> emptyTemplate()
		{
			return std::static_pointer_cast<AiPropertyTemplate const>(AiPropertyTemplate::create());
		}

		// One object that a whole test shares. Tests that need a fresh property per case make
		// their own object instead.
		std::shared_ptr<Object> m_object = std::make_shared<Object>();
	};

	// Formats "level current/maximum", adding " invulnerable" when it is set. %g drops trailing
	// zeros, so 50.0f prints "50" and 1.5f prints "1.5".
	std::string state(AiProperty const & property)
	{
		char text[96];
		std::snprintf(text, sizeof(text), "%u %g/%g%s", property.getLevel(), property.getCurrentHealth(), property.getMaximumHealth(), property.isInvulnerable() ? " invulnerable" : "");
		return text;
	}

	// 4 + 4 + 4 + 1 = 13 bytes in the property's baseline order: level, current health, maximum
	// health, invulnerable.
	std::string baselines(uint32 const level, float const current, float const maximum, bool const invulnerable)
	{
		return WireBuilder().u32(level).f32(current).f32(maximum).u8(invulnerable ? 1 : 0).bytes();
	}
}

using namespace AiPropertyTestNamespace;

TEST_F(AiPropertyTest, eventSequencesGiveLevelHealthAndInvulnerabilityAndCallTheHooksOnlyForAppliedDamage)
{
	typedef std::function<void(Object &)> Step;
	// Health damage always comes from source 7 and mana damage from source 9, so the hook strings
	// show which event called them.
	auto const damage = [](float const amount) { return Step([amount](Object & o) { ApplyHealthDamageEvent::fire(o, amount, 7); }); };
	auto const heal = [](float const amount) { return Step([amount](Object & o) { ApplyHealthHealEvent::fire(o, amount); }); };
	auto const mana = [](float const amount) { return Step([amount](Object & o) { ApplyManaDamageEvent::fire(o, amount, 9); }); };
	auto const invulnerable = [](bool const value) { return Step([value](Object & o) { SetInvulnerableEvent::fire(o, value); }); };
	auto const base = [](uint32 const level, float const current, float const maximum) {
		// unpack returns false on success; the short-block tests show it returning true on
		// failure.
		return Step([=](Object & o) { EXPECT_FALSE(ObjectBaselines::unpack(o, baselines(level, current, maximum, false))); });
	};

	struct Case
	{
		char const * what;
		std::vector<Step> steps;
		char const * state;
		Texts hooks;
	};
	// Trace of the fourth case: baselines 80/100, then 1000 damage leaves 0 and records one hook
	// with the full amount. At 0, the further health and mana damage are neither applied nor
	// heard.
	Case const cases[] = {
		{"damage before the baselines is ignored", {damage(5.0f), mana(5.0f)}, "0 0/0", {}},
		{"a heal with maximum 0 leaves 0", {heal(50.0f)}, "0 0/0", {}},
		{"damage is applied and heard", {base(4, 80.0f, 100.0f), damage(30.0f)}, "4 50/100", {"health 7 30"}},
		{"damage beyond health leaves exactly 0, then nothing more", {base(4, 80.0f, 100.0f), damage(1000.0f), damage(1.0f), mana(1.0f)}, "4 0/100", {"health 7 1000"}},
		{"heals past the maximum leave exactly the maximum", {base(2, 80.0f, 100.0f), heal(15.0f), heal(15.0f)}, "2 100/100", {}},
		{"invulnerable ignores damage and mana damage but heals", {base(2, 50.0f, 100.0f), invulnerable(true), damage(10.0f), mana(10.0f), heal(5.0f)}, "2 55/100 invulnerable", {"invulnerable"}},
		{"vulnerable again", {base(2, 50.0f, 100.0f), invulnerable(true), invulnerable(false), damage(10.0f), mana(3.0f)}, "2 40/100", {"invulnerable", "vulnerable", "health 7 10", "mana 9 3"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		// A fresh object and property per case, so no level, health or hook call carries over
		// between cases.
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		RecordingAiProperty property(*object, emptyTemplate());
		for (Step const & step : c.steps)
			step(*object);
		EXPECT_EQ(state(property), c.state);
		EXPECT_EQ(property.calls, c.hooks);
		// Each query's fallback (-1 or false) differs from what the property answers, so a query
		// the property fails to answer would show up.
		EXPECT_EQ(GetCurrentHealthQuery::ask(*object, -1.0f), property.getCurrentHealth());
		EXPECT_EQ(GetMaximumHealthQuery::ask(*object, -1.0f), property.getMaximumHealth());
		EXPECT_EQ(GetLevelQuery::query(*object, -1), static_cast<int32>(property.getLevel()));
		EXPECT_EQ(IsInvulnerableQuery::ask(*object, false), property.isInvulnerable());
	}
}

TEST_F(AiPropertyTest, theHealthRatioIsZeroWithoutAMaximumAndForHealthThatIsNotFinite)
{
	AiProperty property(*m_object, emptyTemplate());
	// With no baselines the maximum is 0, so the ratio is 0 rather than the -1 fallback.
	EXPECT_EQ(GetHealthRatioQuery::ask(*m_object, -1.0f), 0.0f);
	float const infinity = std::numeric_limits<float>::infinity();
	float const nan = std::numeric_limits<float>::quiet_NaN();
	struct Case
	{
		float current;
		float maximum;
		float ratio;
	};
	// 25 of 100 gives 0.25. A maximum of 0 or below gives 0, and so does a NaN or infinite value
	// on either side, even infinity over infinity.
	for (Case const c : {Case{25.0f, 100.0f, 0.25f}, Case{25.0f, 0.0f, 0.0f}, Case{25.0f, -4.0f, 0.0f}, Case{nan, 100.0f, 0.0f}, Case{infinity, 100.0f, 0.0f},
			 Case{25.0f, nan, 0.0f}, Case{infinity, infinity, 0.0f}})
	{
		// ASSERT so that a failed unpack doesn't let the next line check a stale ratio.
		ASSERT_FALSE(ObjectBaselines::unpack(*m_object, baselines(1, c.current, c.maximum, false)));
		EXPECT_EQ(GetHealthRatioQuery::ask(*m_object, -1.0f), c.ratio) << c.current << " of " << c.maximum;
	}
}

TEST_F(AiPropertyTest, baselinesAreThirteenFencedBytesWithFloatsByteSwappedBothWays)
{
	// With fencing on, a block must be framed by the class property id and the end fence.
	Property::setBaselineFencing(true);
	AiProperty property(*m_object, emptyTemplate());
	// 1.5 is 0x3FC00000: most significant byte first on the wire.
	std::string const data = WireBuilder().u32(12).raw(std::string("\x3F\xC0\x00\x00", 4)).f32(250.0f).u8(1).bytes();
	// u32 level 12 + four raw float bytes + f32 250 + u8 invulnerable = 13.
	ASSERT_EQ(data.size(), 13u);
	// The id in front selects this property's block; the end fence closes it.
	std::string const fenced = WireBuilder().u32(AiProperty::getClassPropertyId()).raw(data).u32(Property::cms_endFence).bytes();
	EXPECT_FALSE(ObjectBaselines::unpack(*m_object, fenced));
	EXPECT_EQ(state(property), "12 1.5/250 invulnerable");
	// Packing leaves the fencing to the sender's framing.
	EXPECT_EQ(ObjectBaselines::pack(*m_object), data);

	// A short block fails the reader.
	Property::setBaselineFencing(false);
	// With fencing off, 12 of the 13 bytes fail to read, and unpack reports this by returning
	// true.
	EXPECT_TRUE(ObjectBaselines::unpack(*m_object, data.substr(0, 12)));
	// The class property id is the CRC of the class name.
	EXPECT_EQ(AiProperty::getClassPropertyId(), Crc::calculate("AiProperty"));
	EXPECT_STREQ(property.getPropertyName(), "AiProperty");
	EXPECT_TRUE(property.isPropertyId(AiProperty::getClassPropertyId()));
	EXPECT_FALSE(property.needsAlter());
}

TEST_F(AiPropertyTest, aTemplateReadsEveryFieldAndTheOldVersionWarnsOnceAboutAGraph)
{
	writeAbility("ability/bite.abt", 3.0f);
	writeAbility("ability/claw.abt", 5.0f);
	writeAbility("ability/die.abt", 0.0f);
	AiFile file;
	file.primary = "ability/bite.abt";
	file.secondary = "ability/claw.abt";
	file.death = "ability/die.abt";
	// One condition, "lowHealth" at 0.25, with one "ATOP" prerequisite and two "RTOA" actions; the
	// counts below check that all three are kept.
	file.conditions = {condition("lowHealth", 0.25f, {chunkForm("ATOP", "rage")}, {chunkForm("RTOA", "rage"), chunkForm("RTOA", "calm")})};
	std::shared_ptr<AiPropertyTemplate const> const read = fetchAi("property/ai/ogre.aip", file);
	ASSERT_TRUE(read);
	// No warnings for a well-formed "0009" file. The later checks here see only what each new
	// fetch adds.
	EXPECT_EQ(warnings(), Texts{});
	// getDataValue is indexed from 1 to 12.
	for (int i = 1; i <= 12; ++i)
		EXPECT_EQ(read->getDataValue(i), static_cast<float>(i));
	EXPECT_EQ(read->getPrimaryAttackAbility()->getName().getStdString(), "ability/bite.abt");
	EXPECT_EQ(read->getSecondaryAttackAbility()->getName().getStdString(), "ability/claw.abt");
	EXPECT_EQ(read->getDeathAbility()->getName().getStdString(), "ability/die.abt");
	EXPECT_EQ(read->getDisplayName(), "Ogre");
	EXPECT_EQ(read->getOverheadUiHeight(), 3.5f);
	ASSERT_EQ(read->getConditionalActions().size(), 1u);
	AiPropertyTemplate::ConditionalAction const & action = *read->getConditionalActions()[0];
	EXPECT_EQ(action.conditionName.getStdString(), "lowHealth");
	EXPECT_EQ(action.conditionValue, 0.25f);
	EXPECT_EQ(action.prerequisites.size(), 1u);
	EXPECT_EQ(action.actions.size(), 2u);
	EXPECT_EQ(read->getTag(), makeTag("AI_P"));
	EXPECT_EQ(read->getBasePropertyTag(), makeTag("AIPT"));
	EXPECT_STREQ(read->getClassName(), "AiPropertyTemplate");
	// The plain AI template makes no property itself; the AiProperty is constructed directly
	// below.
	EXPECT_FALSE(read->createProperty(*m_object));

	// The primary attack's range answers the query.
	AiProperty property(*m_object, read);
	// 3.0 is the range written for ability/bite.abt, the primary attack.
	EXPECT_EQ(GetPrimaryAbilityRangeQuery::ask(*m_object, -1.0f), 3.0f);

	AiFile old;
	old.version = "0008";
	old.graph = "aibehaviorgraph/ogre.abg";
	// In "0008" the graph string replaces the height, so this file reads with the default height
	// and gives one deprecation warning.
	std::shared_ptr<AiPropertyTemplate const> const oldRead = fetchAi("property/ai/old.aip", old);
	EXPECT_EQ(warnings(), Texts{"property/ai/old.aip: Using an AiBehaviorGraph from within an AiPropertyTemplate is deprecated and will not work."});
	EXPECT_EQ(oldRead->getOverheadUiHeight(), 2.0f);
	EXPECT_TRUE(oldRead->getAttributeTable());
	EXPECT_EQ(oldRead->getDisplayName(), "Ogre");
	// The old file's primary name was left empty, so there is no primary attack.
	EXPECT_FALSE(oldRead->getPrimaryAttackAbility());

	// The attribute table's name is fetched even when empty.
	AiFile unnamed;
	// The empty name is still looked up; the list falls back to attribute/default.atr with one
	// warning, whose text has two spaces where the empty name sits.
	unnamed.attributeTable.clear();
	EXPECT_TRUE(fetchAi("property/ai/unnamed.aip", unnamed)->getAttributeTable());
	EXPECT_EQ(warnings(), Texts{"AttributeTableList::fetch: file resource property/ai/unnamed.aip specifies file resource  which does not exist, fetching default file resource attribute/default.atr"});

	AiFile newer;
	newer.version = "0010";
	m_kit.writeFile("property/ai/new.aip", newer.tree().toIff());
	// The AI_P reader accepts "0008" and "0009" here; "0010" ends in a fatal error naming the file
	// and the tag.
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/ai/new.aip")), "[property/ai/new.aip] unknown version tag 0010, path=[");
}

TEST_F(AiPropertyTest, conditionalActionsDropUnknownKindsWithAWarningAndAReloadStartsEmpty)
{
	writeAbility("ability/bite.abt", 3.0f);
	AiFile file;
	file.primary = "ability/bite.abt";
	// Condition "a" keeps only its "ATOP" prerequisite and loses its only action; condition "b" is
	// empty. The two warnings come in read order, prerequisite first.
	file.conditions = {condition("a", 1.0f, {chunkForm("ZZZP", "x"), chunkForm("ATOP", "t")}, {chunkForm("ZZZA", "x")}), condition("b", 2.0f, {}, {})};
	std::shared_ptr<AiPropertyTemplate const> const read = fetchAi("property/ai/odd.aip", file);
	EXPECT_EQ(warnings(), (Texts{"property/ai/odd.aip: a conditional action's prerequisite of an unknown kind is dropped",
							  "property/ai/odd.aip: a conditional action's action of an unknown kind is dropped"}));
	ASSERT_EQ(read->getConditionalActions().size(), 2u);
	EXPECT_EQ(read->getConditionalActions()[0]->prerequisites.size(), 1u);
	EXPECT_EQ(read->getConditionalActions()[0]->actions.size(), 0u);

	// The file loses its ability and one condition: a reload keeps neither.
	AiFile changed;
	changed.conditions = {condition("c", 3.0f, {}, {chunkForm("RTOA", "t")})};
	m_kit.writeFile("property/ai/odd.aip", changed.tree().toIff());
	// reload rereads the same template object in place (the const_cast is needed because fetch
	// gives a const pointer). The result shows that the old values are replaced, not merged: one
	// condition instead of three, and no primary ability.
	const_cast<AiPropertyTemplate &>(*read).reload();
	EXPECT_FALSE(read->getPrimaryAttackAbility());
	ASSERT_EQ(read->getConditionalActions().size(), 1u);
	EXPECT_EQ(read->getConditionalActions()[0]->conditionName.getStdString(), "c");
	EXPECT_EQ(read->getConditionalActions()[0]->actions.size(), 1u);
}

TEST_F(AiPropertyTest, enteringAndLeavingTheWorldFireTheSetAbilitiesInTheSameOrder)
{
	writeAbility("ability/bite.abt", 3.0f);
	writeAbility("ability/die.abt", 0.0f);
	AiFile file;
	file.primary = "ability/bite.abt";
	file.death = "ability/die.abt";
	AbilityListener listener(*m_object);
	{
		// The property is scoped so that it is destroyed before the check, while the listener,
		// made earlier, is still alive.
		AiProperty property(*m_object, fetchAi("property/ai/two.aip", file));
		property.addedToWorld();
		property.removedFromWorld();
	}
	// Removal fires in the same order as adding (primary, then death), not in reverse.
	EXPECT_EQ(listener.heard, (Texts{"+ability/bite.abt", "+ability/die.abt", "-ability/bite.abt", "-ability/die.abt"}));

	// Empty names: no ability, no event, no range.
	listener.heard.clear();
	// AiFile() has empty ability names, so neither addedToWorld nor removedFromWorld fires
	// anything.
	AiProperty none(*m_object, fetchAi("property/ai/none.aip", AiFile()));
	none.addedToWorld();
	none.removedFromWorld();
	EXPECT_EQ(listener.heard, Texts{});
	// No primary ability gives a range of 0, not the -1 fallback.
	EXPECT_EQ(GetPrimaryAbilityRangeQuery::ask(*m_object, -1.0f), 0.0f);
}

TEST_F(AiPropertyTest, validationWarnsPerAbilityAboutAutomoveRangeAndAutoAttack)
{
	// bite has both an automove range and auto attack (two warnings), claw has only auto attack,
	// and die has only an automove range.
	writeAbility("ability/bite.abt", 3.0f, 2.0f, true);
	writeAbility("ability/claw.abt", 3.0f, 0.0f, true);
	writeAbility("ability/die.abt", 0.0f, 1.0f, false);
	AiFile file;
	file.primary = "ability/bite.abt";
	file.secondary = "ability/claw.abt";
	file.death = "ability/die.abt";
	std::shared_ptr<AiPropertyTemplate const> const read = fetchAi("property/ai/warn.aip", file);
	// Drops the fetch's warnings so that only validation's are checked.
	warnings();
	read->validateForObjectTemplate(ObjectTemplate(CrcString("object/creature/ogre.obt")));
	// The order is primary, secondary, death, and within one ability the automove warning comes
	// before the auto-attack one.
	EXPECT_EQ(warnings(), (Texts{"property/ai/warn.aip has primary attack ability ability/bite.abt which has an automove range",
							  "property/ai/warn.aip has primary attack ability ability/bite.abt which has auto attack enabled",
							  "property/ai/warn.aip has secondary attack ability ability/claw.abt which has auto attack enabled",
							  "property/ai/warn.aip has death ability ability/die.abt which has an automove range"}));
	// With no abilities there is nothing to warn about.
	fetchAi("property/ai/quiet.aip", AiFile())->validateForObjectTemplate(ObjectTemplate(CrcString("object/creature/ogre.obt")));
	EXPECT_EQ(warnings(), Texts{});
}

TEST_F(AiPropertyTest, theBindingHasTheKitsDefaultFileWhichMustExist)
{
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().at(makeTag("AI_P")), "AiPropertyTemplate");
	// The AI_P binding names property/ai/default.aip as its external default file.
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("AI_P")).getStdString(), "property/ai/default.aip");
	EXPECT_STREQ(AiPropertyTemplate::getDefaultFileName(), SharedGameKitFiles::cms_aiPropertyTemplateName);

	std::shared_ptr<AiPropertyTemplate const> const kitDefault = std::dynamic_pointer_cast<AiPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(SharedGameKitFiles::cms_aiPropertyTemplateName)));
	std::shared_ptr<AiPropertyTemplate const> const made = emptyTemplate();
	for (AiPropertyTemplate const * const defaults : {kitDefault.get(), made.get()})
	{
		ASSERT_TRUE(defaults);
		// The same twelve defaults are expected from the kit's file and from a template made with
		// no file, so the two must stay in step.
		float const expected[] = {0.0f, 5.0f, 3.0f, 5.0f, 5.0f, 1.0f, 1.0f, 0.0f, 0.9f, 1.0f, 0.1f, 1.0f};
		for (int i = 0; i < 12; ++i)
			EXPECT_EQ(defaults->getDataValue(i + 1), expected[i]) << i + 1;
		EXPECT_FALSE(defaults->getPrimaryAttackAbility() || defaults->getSecondaryAttackAbility() || defaults->getDeathAbility());
		EXPECT_EQ(defaults->getDisplayName(), "");
		EXPECT_EQ(defaults->getOverheadUiHeight(), 2.0f);
		EXPECT_TRUE(defaults->getConditionalActions().empty());
	}
	EXPECT_EQ(warnings(), Texts{});

	m_kit.removeFile(SharedGameKitFiles::cms_aiPropertyTemplateName);
	// install needs the default file to exist; once it is removed, install is fatal.
	EXPECT_FATAL(AiPropertyTemplate::install(), "default filename property/ai/default.aip does not exist");
}

namespace AiPropertyTestNamespace
{
	// The client's subclass in small: it makes the property.
	class MadeAiBehaviorPropertyTemplate : public AiBehaviorPropertyTemplate
	{
	public:
		using AiBehaviorPropertyTemplate::AiBehaviorPropertyTemplate;

		// The no-argument create gives a template with an empty file name. The test of a missing
		// graph shows that name as the empty start of the warning.
		static std::shared_ptr<PropertyTemplate> create() { return std::make_shared<MadeAiBehaviorPropertyTemplate>(CrcString()); }
		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			return std::make_shared<MadeAiBehaviorPropertyTemplate>(fileName, reader);
		}

		std::shared_ptr<Property> createProperty(Object & owner) const override
		{
			// shared_from_this needs the template to be owned by a shared_ptr; both create
			// overloads make it with make_shared.
			return std::shared_ptr<Property>(new AiBehaviorProperty(owner, std::static_pointer_cast<MadeAiBehaviorPropertyTemplate const>(shared_from_this())));
		}
	};

	// The chunk's fields by version, as the table of the format lays them out.
	struct BehaviorFile
	{
		// Default is the newest version these tests read; "0005" is rejected.
		std::string version = "0004";
		std::string graph;
		float dataValues[4] = {1.0f, 2.0f, 3.0f, 4.0f};
		bool dataFlag = true;
		bool sendEngagedState = false;
		std::string attributeTable = "attribute/default.atr";
		std::string death;
		std::string effect;
		std::string leash;
		std::string displayName = "Wolf";
		float overheadUiHeight = 2.5f;

		DataFileBuilder tree() const
		{
			// The last digit gates the fields. "0005" gives 5, which writes the same fields as
			// "0004"; the rejection comes from the version tag alone.
			int const number = version[3] - '0';
			DataFileBuilder tree;
			// Unlike AiFile, the version here is the chunk's tag directly inside "AIBP", not a
			// form.
			tree.form("AIBP").chunk(version).str(graph).f32(dataValues[0]).f32(dataValues[1]).f32(dataValues[2]);
			// Version 3 adds the fourth data value and the data flag, version 4 the engaged flag,
			// version 2 the effect name and version 1 the overhead height.
			if (number >= 3)
				tree.f32(dataValues[3]).i8(dataFlag ? 1 : 0);
			if (number >= 4)
				tree.i8(sendEngagedState ? 1 : 0);
			tree.str(attributeTable).str(death);
			if (number >= 2)
				tree.str(effect);
			tree.str(leash).str(displayName);
			if (number >= 1)
				tree.f32(overheadUiHeight);
			tree.end().end();
			return tree;
		}
	};

	class AiBehaviorPropertyTest : public AiPropertyTest
	{
	protected:
		void SetUp() override
		{
			AiPropertyTest::SetUp();
			// Binds "AIBP" to the subclass so that fetch builds a template able to create an
			// AiBehaviorProperty; TearDown removes the binding.
			PropertyTemplateList::assignBinding(makeTag("AIBP"), "AiBehaviorPropertyTemplate", &MadeAiBehaviorPropertyTemplate::create, &MadeAiBehaviorPropertyTemplate::create, false);
			writeAbility("ability/bite.abt", 3.0f);
			writeAbility("ability/howl.abt", 7.0f);
			writeAbility("ability/die.abt", 0.0f);
			Graph graph;
			// howl (range 7) comes before bite (range 3); the graph's first ability sets the
			// primary range and the order of add and remove events.
			graph.abilities = {"ability/howl.abt", "ability/bite.abt"};
			fetch("aibehaviorgraph/wolf.abg", graph);
			fetch("aibehaviorgraph/none.abg", Graph());
			AbilityEffectFile effect;
			m_kit.writeFile("abilityeffect/howl.aet", effect.tree().toIff());
			m_kit.writeFile("abilityeffect/system/leash.aet", effect.tree().toIff());
			// Drops the warnings from setting up, so each test starts with none.
			warnings();
		}

		void TearDown() override
		{
			// The binding is removed before the base teardown.
			PropertyTemplateList::removeBinding(makeTag("AIBP"));
			AiPropertyTest::TearDown();
		}

		std::shared_ptr<AiBehaviorPropertyTemplate const> fetchBehavior(char const * const name, BehaviorFile const & file)
		{
			m_kit.writeFile(name, file.tree().toIff());
			return std::dynamic_pointer_cast<AiBehaviorPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
		}
	};

	template <typename Resource>
	std::string name(std::shared_ptr<Resource const> const & resource)
	{
		// "-" marks a missing resource so that the checks can compare names as strings.
		return resource ? resource->getName().getStdString() : "-";
	}
}

TEST_F(AiBehaviorPropertyTest, eachVersionReadsItsOwnFieldsAndTheGraphGivesAbilitiesAndRange)
{
	struct Case
	{
		char const * version;
		char const * effect;
		float height;
		bool engaged;
		float fourth;
		bool flag;
	};
	// Older versions fall back to defaults: no effect below 2, height 0 below 1, data value 4 of
	// 1.0 and flag false below 3, engaged false below 4.
	for (Case const c : {Case{"0000", "-", 0.0f, false, 1.0f, false}, Case{"0001", "-", 2.5f, false, 1.0f, false}, Case{"0002", "abilityeffect/howl.aet", 2.5f, false, 1.0f, false},
			 Case{"0003", "abilityeffect/howl.aet", 2.5f, false, 4.0f, true}, Case{"0004", "abilityeffect/howl.aet", 2.5f, true, 4.0f, true}})
	{
		SCOPED_TRACE(c.version);
		BehaviorFile file;
		file.version = c.version;
		file.graph = "aibehaviorgraph/wolf.abg";
		// Set for every version, but only "0004" writes it, so only that case reads true.
		file.sendEngagedState = true;
		file.death = "ability/die.abt";
		file.effect = "abilityeffect/howl.aet";
		file.leash = "abilityeffect/system/leash.aet";
		std::shared_ptr<AiBehaviorPropertyTemplate const> const read = fetchBehavior((std::string("property/ai/wolf") + c.version + ".aip").c_str(), file);
		ASSERT_TRUE(read);
		EXPECT_EQ(warnings(), Texts{});
		EXPECT_EQ(name(read->getBehaviorGraph()), "aibehaviorgraph/wolf.abg");
		EXPECT_EQ(read->getDataValue(1), 1.0f);
		EXPECT_EQ(read->getDataValue(3), 3.0f);
		EXPECT_EQ(read->getDataValue(4), c.fourth);
		EXPECT_EQ(read->getDataFlag(), c.flag);
		EXPECT_EQ(read->getSendEngagedState(), c.engaged);
		EXPECT_EQ(name(read->getDeathAbility()), "ability/die.abt");
		EXPECT_EQ(name(read->getAbilityEffect()), c.effect);
		EXPECT_EQ(name(read->getLeashAbilityEffect()), "abilityeffect/system/leash.aet");
		EXPECT_EQ(read->getDisplayName(), "Wolf");
		EXPECT_EQ(read->getOverheadUiHeight(), c.height);
		// 7.0 is howl's range, the graph's first ability, not bite's 3.0.
		EXPECT_EQ(read->getPrimaryAbilityRange(), 7.0f);
		ASSERT_EQ(read->getGraphAbilities().size(), 2u);
		EXPECT_EQ(name(read->getGraphAbilities()[1]), "ability/bite.abt");
		EXPECT_EQ(read->getTag(), makeTag("AIBP"));
		EXPECT_EQ(read->getBasePropertyTag(), makeTag("AIPT"));
		EXPECT_STREQ(read->getClassName(), "AiBehaviorPropertyTemplate");
	}

	// A graph without abilities: range 0; a template made without a file has no graph: 1, and
	// the shared configuration's leash effect.
	BehaviorFile bare;
	bare.graph = "aibehaviorgraph/none.abg";
	std::shared_ptr<AiBehaviorPropertyTemplate const> const none = fetchBehavior("property/ai/none.aip", bare);
	EXPECT_EQ(none->getPrimaryAbilityRange(), 0.0f);
	// This file has no leash name, so there is no leash effect; only the file-less template below
	// takes the shared configuration's.
	EXPECT_EQ(name(none->getLeashAbilityEffect()), "-");
	EXPECT_TRUE(none->getGraphAbilities().empty());
	std::shared_ptr<PropertyTemplate> const made = MadeAiBehaviorPropertyTemplate::create();
	AiBehaviorPropertyTemplate const & empty = static_cast<AiBehaviorPropertyTemplate const &>(*made);
	EXPECT_FALSE(empty.getBehaviorGraph());
	// With no graph the range is 1.0, unlike a graph without abilities, which gives 0.
	EXPECT_EQ(empty.getPrimaryAbilityRange(), 1.0f);
	EXPECT_TRUE(empty.getGraphAllowedAbilities().empty());
	EXPECT_EQ(SharedGameConfig::getLeashAbilityEffect().getStdString(), "abilityeffect/system/leash.aet");
	EXPECT_EQ(name(empty.getLeashAbilityEffect()), "abilityeffect/system/leash.aet");

	BehaviorFile newer;
	newer.version = "0005";
	m_kit.writeFile("property/ai/new.aip", newer.tree().toIff());
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/ai/new.aip")), "[property/ai/new.aip] unknown version tag 0005, path=[");
}

TEST_F(AiBehaviorPropertyTest, baselinesCarryTheEngagedFlagOnlyWhenTheTemplateSendsIt)
{
	Property::setBaselineFencing(true);
	for (bool const send : {false, true})
	{
		SCOPED_TRACE(send ? "sent" : "not sent");
		BehaviorFile file;
		file.graph = "aibehaviorgraph/none.abg";
		file.sendEngagedState = send;
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		AiBehaviorProperty property(*object, fetchBehavior(send ? "property/ai/sent.aip" : "property/ai/quiet.aip", file));
		// 13 bytes, plus one engaged byte when the template sends it, giving 14.
		std::string data = baselines(9, 40.0f, 90.0f, false);
		if (send)
			data += std::string(1, '\x01');
		EXPECT_EQ(data.size(), send ? 14u : 13u);
		EXPECT_FALSE(ObjectBaselines::unpack(*object, WireBuilder().u32(AiBehaviorProperty::getClassPropertyId()).raw(data).u32(Property::cms_endFence).bytes()));
		EXPECT_EQ(state(property), "9 40/90");
		EXPECT_EQ(property.isEngaged(), send);
		// Packing writes the same bytes without the id and fence.
		EXPECT_EQ(ObjectBaselines::pack(*object), data);
		// setEngaged(false) takes effect at once, whatever the baselines set.
		property.setEngaged(false);
		EXPECT_FALSE(property.isEngaged());
	}
	Property::setBaselineFencing(false);
	EXPECT_EQ(AiBehaviorProperty::getClassPropertyId(), Crc::calculate("AiBehaviorProperty"));
}

TEST_F(AiBehaviorPropertyTest, aBaselineBlockShorterThanItsFieldsChangesNothingWithOneWarning)
{
	// The plain property, then the behaviour property whose block ends with the engaged flag.
	std::shared_ptr<Object> const plainObject = std::make_shared<Object>();
	AiProperty plain(*plainObject, emptyTemplate());
	BehaviorFile file;
	file.graph = "aibehaviorgraph/none.abg";
	file.sendEngagedState = true;
	std::shared_ptr<Object> const engagedObject = std::make_shared<Object>();
	AiBehaviorProperty engaged(*engagedObject, fetchBehavior("property/ai/sent.aip", file));
	struct Row
	{
		Object & object;
		AiProperty const & property;
		std::string whole;
	};
	// The behaviour row adds one trailing byte, the engaged flag, set to 0, so applying it would
	// clear engaged.
	Row const rows[] = {
		{*plainObject, plain, baselines(2, 5.0f, 6.0f, false)},
		{*engagedObject, engaged, baselines(2, 5.0f, 6.0f, false) + std::string(1, '\0')},
	};
	for (Row const & row : rows)
	{
		// First sets a known state: 12 30/80 invulnerable, plus engaged 1 for the 14-byte row;
		// whole.size() - 13 gives 0 or 1 extra bytes.
		ASSERT_FALSE(ObjectBaselines::unpack(row.object, baselines(12, 30.0f, 80.0f, true) + std::string(row.whole.size() - 13, '\x01')));
		// Cuts at 0, 2, 4, 8 and 12 bytes and one byte short of the whole block: 12 for the plain
		// row and 13 for the behaviour row.
		for (size_t const length : {size_t(0), size_t(2), size_t(4), size_t(8), size_t(12), row.whole.size() - 1})
		{
			SCOPED_TRACE(testing::Message() << row.whole.size() << " bytes cut to " << length);
			// Clears errors so that each cut's warning count is its own.
			m_errors.clear();
			EXPECT_TRUE(ObjectBaselines::unpack(row.object, row.whole.substr(0, length)));
			EXPECT_EQ(state(row.property), "12 30/80 invulnerable");
			EXPECT_EQ(m_errors.warnings().size(), 1u);
		}
	}
	// No cut block was applied, so the engaged flag set at 619 survives.
	EXPECT_TRUE(engaged.isEngaged());
}

TEST_F(AiBehaviorPropertyTest, currentHealthIsSetUnclampedUntilTheNextHealAndDamageFollowsTheAiRules)
{
	BehaviorFile file;
	file.graph = "aibehaviorgraph/wolf.abg";
	AiBehaviorProperty property(*m_object, fetchBehavior("property/ai/wolf.aip", file));
	ApplyHealthDamageEvent::fire(*m_object, 5.0f, 1);
	// Damage before the baselines changes nothing, as with the plain property.
	EXPECT_EQ(state(property), "0 0/0");
	ASSERT_FALSE(ObjectBaselines::unpack(*m_object, baselines(3, 50.0f, 60.0f, false)));
	// SetCurrentHealth stores 80 even above the maximum of 60.
	SetCurrentHealthEvent::fire(*m_object, 80.0f);
	EXPECT_EQ(state(property), "3 80/60");
	// A heal of 1 clamps to the maximum: 80 + 1 becomes 60.
	ApplyHealthHealEvent::fire(*m_object, 1.0f);
	EXPECT_EQ(state(property), "3 60/60");
	SetInvulnerableEvent::fire(*m_object, true);
	ApplyHealthDamageEvent::fire(*m_object, 5.0f, 1);
	EXPECT_EQ(state(property), "3 60/60 invulnerable");
	EXPECT_EQ(GetPrimaryAbilityRangeQuery::ask(*m_object, -1.0f), 7.0f);
	// The ratio is 60 / 60 = 1.
	EXPECT_EQ(GetHealthRatioQuery::ask(*m_object, -1.0f), 1.0f);
}

TEST_F(AiBehaviorPropertyTest, enteringAndLeavingTheWorldFireTheGraphAbilitiesThenTheDeathAbility)
{
	BehaviorFile file;
	file.graph = "aibehaviorgraph/wolf.abg";
	file.death = "ability/die.abt";
	std::shared_ptr<PropertyTemplate const> const read = fetchBehavior("property/ai/wolf.aip", file);
	// Through the bound subclass's createProperty, so the property reads the graph from this
	// template.
	std::shared_ptr<Property> const property = read->createProperty(*m_object);
	ASSERT_TRUE(property);
	AbilityListener listener(*m_object);
	property->addedToWorld();
	property->removedFromWorld();
	// The graph abilities come in graph order, then death, and removal repeats the same order.
	EXPECT_EQ(listener.heard, (Texts{"+ability/howl.abt", "+ability/bite.abt", "+ability/die.abt", "-ability/howl.abt", "-ability/bite.abt", "-ability/die.abt"}));
}

TEST_F(AiBehaviorPropertyTest, validationWarnsAboutBothAiTemplatesTheDeathAbilityAndAMissingGraph)
{
	writeAbility("ability/lunge.abt", 3.0f, 2.0f, true);
	BehaviorFile file;
	file.graph = "aibehaviorgraph/wolf.abg";
	file.death = "ability/lunge.abt";
	DataFileBuilder objectTemplate;
	// One object template whose "PROP" form holds both an AI_P and an AIBP template; the three
	// end() calls close "PROP", "0003" and "OBJT".
	objectTemplate.form("OBJT").form("0003").form("PROP").append(AiFile().tree()).append(file.tree()).end().end().end();
	m_kit.writeFile("object/creature/wolf.obt", objectTemplate.toIff());
	std::shared_ptr<ObjectTemplate const> const wolf = ObjectTemplateList::fetch(CrcString("object/creature/wolf.obt"));
	ASSERT_TRUE(wolf);
	std::shared_ptr<PropertyTemplate const> const behavior = fetchBehavior("property/ai/lunge.aip", file);
	warnings();
	behavior->validateForObjectTemplate(*wolf);
	EXPECT_EQ(warnings(), (Texts{"object/creature/wolf.obt has both an AiPropertyTemplate and an AiBehaviorPropertyTemplate",
							  "property/ai/lunge.aip has death ability ability/lunge.abt which has an automove range",
							  "property/ai/lunge.aip has death ability ability/lunge.abt which has auto attack enabled"}));
	std::shared_ptr<PropertyTemplate> const made = MadeAiBehaviorPropertyTemplate::create();
	made->validateForObjectTemplate(ObjectTemplate(CrcString("object/creature/plain.obt")));
	// The file-less template has an empty name, so the message starts with a space.
	EXPECT_EQ(warnings(), Texts{" has no ai behavior graph"});
}
