// The eleven ability action kinds: each newest form written by the project's writers and read
// back in IFF and XML against bytes laid out by hand, the older forms, the fatal versions, the
// editor's forms, the amounts through real formulas and the validation warnings.
#include "AbilityActionTestKit.h"

#include "shared/spawning/SpawnDataTemplate.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/player/statistic/StatisticData.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/FuzzSeeds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

using namespace AbilityActionTestKit;

namespace AbilityActionKindsTestNamespace
{
	// One kind: its newest form laid out by hand with values unlike the defaults, and the
	// labels of its editor fields in order.
	struct Kind
	{
		char const * name;
		char const * tag;
		DataFileBuilder form;
		std::vector<std::string> editorLabels;
	};

	// Builds the eleven kinds in a fixed order that later tests index into: 0 combo, 1 DAMA, 2
	// HEAL, 3 MDAM, 4 MHEL, 5 MTAA, 6 PUSA, 7 SRVP, 8 SOAA, 9 TAUN, 10 USEA. Reordering the
	// push_backs silently changes what kinds[1], kinds[5] and kinds[8] refer to below.
	std::vector<Kind> makeKinds()
	{
		std::vector<Kind> kinds;
		DataFileBuilder combo;
		// The default Combo, holding one nested taunt. Its values are the ones later tests read
		// back: chance 0.5, category burning, removing frozen, event hit and template
		// abilityeffect/ignite.aet.
		addCombo(combo, Combo(), [](DataFileBuilder & nested) { addDataless(nested, "TAUN"); });
		kinds.push_back({"ComboAbilityAction", "COMB", combo, {"Name", "Chance", "Conditional AbilityEffectCategory", "Negate Conditional", "Combo On Caster",
			"Remove AbilityEffectCategories", "Target ClientEffectEvent", "Target AbilityEffectTemplate", "AbilityAction(s)"}});

		// Both damage kinds share these labels and both heal kinds share theirs, so the editor
		// fields depend on the amount type and not on health versus mana.
		std::vector<std::string> const damageLabels = {"Minimum Damage", "Maximum Damage", "Heal Caster", "Ignore Armor", "Critical Hit Multiplier"};
		std::vector<std::string> const healLabels = {"Minimum Heal", "Maximum Heal"};
		DataFileBuilder healthDamage;
		// The heal-caster flag set, the ignore-armor flag clear and a 1.5 multiplier differ from
		// the defaults (both flags off, multiplier 2.0), so a reader that fell back to defaults
		// would fail the byte comparison.
		addDamage(healthDamage, "DAMA", "0005", true, false, 1.5f);
		kinds.push_back({"HealthDamageAbilityAction", "DAMA", healthDamage, damageLabels});
		DataFileBuilder healthHeal;
		addHeal(healthHeal, "HEAL", "0001");
		kinds.push_back({"HealthHealAbilityAction", "HEAL", healthHeal, healLabels});
		DataFileBuilder manaDamage;
		// Mana damage is written at version 0000 and health damage at 0005. The version is per
		// kind and cannot be shared.
		addDamage(manaDamage, "MDAM", "0000", false, true, 3.0f);
		kinds.push_back({"ManaDamageAbilityAction", "MDAM", manaDamage, damageLabels});
		DataFileBuilder manaHeal;
		addHeal(manaHeal, "MHEL", "0000");
		kinds.push_back({"ManaHealAbilityAction", "MHEL", manaHeal, healLabels});

		DataFileBuilder moveTo;
		// Mode 1 is the World destination, as the editor test shows. The end events hit and
		// levelUp are known client effect events, so this form validates without warnings.
		moveTo.form("MTAA").form("0001").chunk("DATA").i8(1, "Destination Mode").str("hp_chest", "Destination Hardpoint").f32(2.0f, "Speed Multiplier")
			.str("hit", "End Caster Client Effect Event").str("levelUp", "End Target Client Effect Event").f32(0.75f, "Attachment Duration").end();
		// Two ACTL lists follow the DATA chunk: caster end actions first, then target end actions.
		addPlayClientEffectEvent(moveTo.form("ACTL"), "hit").end();
		addPlayClientEffectEvent(moveTo.form("ACTL"), "levelUp").end();
		moveTo.end().end();
		kinds.push_back({"MoveToAbilityAction", "MTAA", moveTo, {"Destination Mode", "Destination Hardpoint", "Speed Multiplier", "End Caster Object Action(s)",
			"End Target Object Action(s)", "End Caster Client Effect Event", "End Target Client Effect Event", "Attachment Duration"}});

		DataFileBuilder push;
		// Push keeps its version as a chunk directly under PUSA, not as a nested form. The
		// fatal-version test builds its PUSA row the same way.
		push.form("PUSA").chunk("0001").f32(2.0f, "caster forward speed").f32(7.5f, "caster to target speed").i8(1, "face caster").end().end();
		kinds.push_back({"PushAbilityAction", "PUSA", push, {"caster forward speed", "caster to target speed", "face caster"}});

		DataFileBuilder revive;
		addDataless(revive, "SRVP");
		kinds.push_back({"SetRevivePositionAbilityAction", "SRVP", revive, {}});

		DataFileBuilder spawn;
		spawn.form("SOAA").form("0001");
		// Concurrent limit 3 and lifetime limit 5, with one weighted entry. The decoding test
		// later checks the limit of 3.
		addSpawnData(spawn, 3, 5, {{"object/spawned/goblin.obt", 2.0f, "DR_oneAtATime"}});
		// The offset's y has no editor field: 0 here, so that the editor's form gives the same action.
		spawn.chunk("DATA").i32(4, "Number to Spawn").f32(1.0f, "Spawn Offset.x").f32(0.0f, "Spawn Offset.y").f32(-2.0f, "Spawn Offset.z")
			.f32(1.0f, "Inner Radius").f32(3.0f, "Outer Radius").end().end().end();
		kinds.push_back({"SpawnObjectAbilityAction", "SOAA", spawn, {"Weighted Spawn List", "Concurrent Spawn Limit", "Lifetime Spawn Limit", "Number to Spawn",
			"Spawn Offset", "Spawn Area"}});

		DataFileBuilder taunt;
		addDataless(taunt, "TAUN");
		kinds.push_back({"TauntAbilityAction", "TAUN", taunt, {}});
		DataFileBuilder use;
		addDataless(use, "USEA");
		kinds.push_back({"UseObjectAbilityAction", "USEA", use, {}});
		return kinds;
	}

	// Entry names in the encoder's own order, so a comparison with a label list also checks field
	// order.
	std::vector<std::string> entryNames(DataEncoder const & encoder)
	{
		std::vector<std::string> names;
		for (int i = 0; i < encoder.getNumberOfEntries(); ++i)
			names.push_back(encoder.getEntryName(i));
		return names;
	}

	// The action's editor element: the list of one action, as a combo encodes its nested ones.
	DataEncoder encodeElement(std::shared_ptr<AbilityAction const> const & action)
	{
		// The factory only encodes lists, so the action is wrapped in a one-element list and the
		// single element is taken back out of "AbilityAction(s)".
		DataEncoder encoder;
		AbilityActionFactory::encodeAbilityActions("AbilityAction", {action}, encoder);
		std::vector<DataEncoder> elements;
		EXPECT_TRUE(encoder.getList("AbilityAction(s)", elements));
		// Returning an empty encoder when the list is missing lets later checks fail on content
		// instead of indexing past the end.
		return elements.empty() ? DataEncoder() : elements[0];
	}

	std::string describe(DataEncoder const & encoder)
	{
		return DataEncoderText::describe(encoder);
	}

	bool contains(std::string const & text, std::string const & part)
	{
		return text.find(part) != std::string::npos;
	}

	// depth combos, each holding the next; the innermost holds nothing.
	DataFileBuilder nestedCombos(int const depth)
	{
		// Each level is a default Combo with its remove list emptied.
		DataFileBuilder tree;
		// std::function is used because a lambda cannot name itself, and the recursion needs add
		// to call add.
		std::function<void(DataFileBuilder &, int)> add = [&](DataFileBuilder & into, int const level) {
			Combo combo;
			combo.removeCategories.clear();
			addCombo(into, combo, [&](DataFileBuilder & nested) {
				// The first call is level 0 and recursion stops when level + 1 reaches depth. For
				// example, depth 3 gives combos at levels 0, 1 and 2. A depth of 0 or 1 still
				// gives one combo.
				if (level + 1 < depth)
					add(nested, level + 1);
			});
		};
		add(tree, 0);
		return tree;
	}
}

using namespace AbilityActionKindsTestNamespace;

// ======================================================================

TEST_F(AbilityActionTest, eachKindWritesItsNewestFormAndReadsItBackInIffAndXml)
{
	for (Kind const & kind : makeKinds())
	{
		SCOPED_TRACE(kind.name);
		// Reads the hand-laid bytes through the kit's reader, then checks the kind's name and its
		// four-letter tag.
		std::shared_ptr<AbilityAction const> const action = readAction(kind.form);
		ASSERT_TRUE(action);
		EXPECT_STREQ(action->getName(), kind.name);
		EXPECT_EQ(action->getTag(), tagFromText(kind.tag));
		// Writing must reproduce the hand-laid bytes exactly, so every field the reader keeps is
		// also written, in the same order and at the same version.
		EXPECT_EQ(written(*action).toIff(), kind.form.toIff());
		// A combo holds its effect template as read from that template's own file.
		if (ComboAbilityAction const * const combo = dynamic_cast<ComboAbilityAction const *>(action.get()))
		{
			ASSERT_TRUE(combo->getTargetAbilityEffectTemplate());
			EXPECT_EQ(combo->getTargetAbilityEffectTemplate()->getFileName().getStdString(), "abilityeffect/ignite.aet");
		}
		// The value names, which only the XML shows.
		EXPECT_EQ(written(*action).toXml(), kind.form.toXml());

		// The program's writer saves the text encoding, which reads back to the same action.
		std::string const xmlName = std::string("ability/") + kind.name + ".xml";
		// Writes a real file under the kit's directory. The relative name is opened again below,
		// so both must use the same ability/ prefix.
		XmlDataFileWriter xmlWriter((m_kit.getPath() + "/" + xmlName).c_str());
		action->write(xmlWriter);
		ASSERT_TRUE(xmlWriter.write());
		std::shared_ptr<DataFileReadInterface> const xmlReader = DataFileReadInterface::open(CrcString(xmlName.c_str()));
		ASSERT_TRUE(xmlReader);
		std::shared_ptr<AbilityAction const> const fromXml = AbilityActionFactory::create(*xmlReader);
		ASSERT_TRUE(fromXml);
		// Compared against the IFF bytes, so the XML path must lose nothing the binary path keeps.
		EXPECT_EQ(written(*fromXml).toIff(), kind.form.toIff());

		// A new action of the kind holds the defaults.
		std::shared_ptr<AbilityAction const> const fresh = AbilityActionFactory::createByTag(tagFromText(kind.tag));
		ASSERT_TRUE(fresh);
		EXPECT_STREQ(fresh->getName(), kind.name);
		EXPECT_EQ(AbilityActionFactory::createByName(kind.name)->getTag(), tagFromText(kind.tag));
	}
	// Google Test evaluates the streamed message only on failure, so indexing the first warning
	// runs only when the list is non-empty.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings()[0];
}

TEST_F(AbilityActionTest, newActionsHoldTheDefaults)
{
	struct Row
	{
		char const * tag;
		std::function<void(DataFileBuilder &)> form;
	};
	// Each row lays out by hand the form that a freshly created action of that tag writes.
	// Comparing describe() output shows the differing field rather than only the bytes.
	Row const rows[] = {
		{"COMB", [](DataFileBuilder & tree) {
			Combo combo;
			// The default combo has chance 1, empty names, no flags, no remove list and no nested
			// actions.
			combo = {"", 1.0f, "", false, false, {}, "", ""};
			addCombo(tree, combo, [](DataFileBuilder &) {});
		}},
		{"DAMA", [](DataFileBuilder & tree) {
			// Default damage has both flags off, a critical multiplier of 2 and two constant-zero
			// formulas for minimum and maximum.
			tree.form("DAMA").form("0005").chunk("DATA").i8(0).i8(0).f32(2.0f).end();
			addConstantFormula(tree, 0.0f);
			addConstantFormula(tree, 0.0f);
			tree.end().end();
		}},
		{"HEAL", [](DataFileBuilder & tree) {
			tree.form("HEAL").form("0001");
			addConstantFormula(tree, 0.0f);
			addConstantFormula(tree, 0.0f);
			tree.end().end();
		}},
		{"MTAA", [](DataFileBuilder & tree) { tree.form("MTAA").form("0001").chunk("DATA").i8(0).str("").f32(1.0f).str("").str("").f32(0.0f).end().end().end(); }},
		{"PUSA", [](DataFileBuilder & tree) { tree.form("PUSA").chunk("0001").f32(0.0f).f32(10.0f).i8(0).end().end(); }},
		{"SOAA", [](DataFileBuilder & tree) {
			tree.form("SOAA").form("0001");
			// Default spawn data has both limits 1 and an empty list. One to spawn, with a zero
			// offset and zero radii.
			addSpawnData(tree, 1, 1, {});
			tree.chunk("DATA").i32(1).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).end().end().end();
		}},
	};
	for (Row const & row : rows)
	{
		DataFileBuilder expected;
		row.form(expected);
		EXPECT_EQ(written(*AbilityActionFactory::createByTag(tagFromText(row.tag))).describe(), expected.describe()) << row.tag;
	}
}

TEST_F(AbilityActionTest, theOlderFormsReadFromBytesWrittenByHandAndWriteTheNewest)
{
	struct Row
	{
		char const * what;
		DataFileBuilder older;
		DataFileBuilder newest;
	};
	std::vector<Row> rows(3);
	// The combo without "Combo On Caster": false.
	rows[0].what = "COMB 0003";
	Combo combo;
	// The version argument lays the combo out at 0003, which has no Combo On Caster field. The
	// default Combo sets that field, so it is turned off before the newest form is built.
	addCombo(rows[0].older, combo, [](DataFileBuilder & nested) { addDataless(nested, "USEA"); }, "0003");
	combo.onCaster = false;
	addCombo(rows[0].newest, combo, [](DataFileBuilder & nested) { addDataless(nested, "USEA"); });
	// The move with its mode and hardpoint only: speed 1, no events, no attachment; the lists stay.
	rows[1].what = "MTAA 0000";
	// Version 0000 holds only the mode and hardpoint. The expected 0001 form fills speed 1, empty
	// events and attachment 0, and keeps the ACTL list that follows.
	rows[1].older.form("MTAA").form("0000").chunk("DATA").i8(1).str("hp_head").end();
	addPlayClientEffectEvent(rows[1].older.form("ACTL"), "hit").end();
	rows[1].older.end().end();
	rows[1].newest.form("MTAA").form("0001").chunk("DATA").i8(1).str("hp_head").f32(1.0f).str("").str("").f32(0.0f).end();
	addPlayClientEffectEvent(rows[1].newest.form("ACTL"), "hit").end();
	rows[1].newest.end().end();
	// The spawn with its number only: no offset, radii 0; its spawn data of the older form too.
	rows[2].what = "SOAA 0000";
	rows[2].older.form("SOAA").form("0000").form("SPDT").form("0000").chunk("DATA").i32(2).i32(0).end().chunk("WTSL")
		.str("object/spawned/goblin.obt").f32(1.5f).i8(1).str("object/spawned/orc.obt").f32(0.5f).i8(0).end().end().end();
	// SOAA 0000 carries only the number to spawn (6). The newest form adds a zero offset and zero
	// radii.
	rows[2].older.chunk("DATA").i32(6).end().end().end();
	rows[2].newest.form("SOAA").form("0001");
	addSpawnData(rows[2].newest, 2, 0, {{"object/spawned/goblin.obt", 1.5f, "DR_oneAtATime"}, {"object/spawned/orc.obt", 0.5f, "DR_noRestriction"}});
	rows[2].newest.chunk("DATA").i32(6).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).end().end().end();
	for (Row const & row : rows)
	{
		std::shared_ptr<AbilityAction const> const action = readAction(row.older);
		ASSERT_TRUE(action) << row.what;
		// Describe output names the differing field, which makes a mismatch in the upgraded form
		// readable.
		EXPECT_EQ(written(*action).describe(), row.newest.describe()) << row.what;
	}

	// A move with end target actions but no end caster actions writes an empty caster list
	// first, so that the target's read back as the target's; with neither it writes none.
	DataFileBuilder targetOnly;
	targetOnly.form("MTAA").form("0001").chunk("DATA").i8(0).str("").f32(1.0f).str("").str("").f32(0.0f).end();
	// The empty first ACTL stands for the caster list. Without it, the one list present would be
	// read as the caster's.
	targetOnly.form("ACTL").end();
	addPlayClientEffectEvent(targetOnly.form("ACTL"), "levelUp").end();
	targetOnly.end().end();
	std::shared_ptr<MoveToAbilityAction const> const move = std::dynamic_pointer_cast<MoveToAbilityAction const>(readAction(targetOnly));
	ASSERT_TRUE(move);
	EXPECT_TRUE(move->getEndCasterObjectActions().empty());
	ASSERT_EQ(move->getEndTargetObjectActions().size(), 1u);
	EXPECT_EQ(written(*move).describe(), targetOnly.describe());
	// A second read of the written bytes checks that the empty caster list survives a full round
	// trip, not only one write.
	std::shared_ptr<MoveToAbilityAction const> const again = std::dynamic_pointer_cast<MoveToAbilityAction const>(readAction(written(*move)));
	ASSERT_TRUE(again);
	EXPECT_TRUE(again->getEndCasterObjectActions().empty());
	EXPECT_EQ(again->getEndTargetObjectActions().size(), 1u);
	DataFileBuilder noLists;
	noLists.form("MTAA").form("0001").chunk("DATA").i8(0).str("").f32(1.0f).str("").str("").f32(0.0f).end().end().end();
	// With both lists empty, the written form holds no ACTL at all.
	EXPECT_EQ(written(*readAction(noLists)).describe(), noLists.describe());
}

TEST_F(AbilityActionTest, aVersionAKindDoesNotReadIsFatal)
{
	struct Row
	{
		char const * tag;
		char const * version;
		bool chunk;
	};
	// Each row is a version just outside what its kind reads. The chunk flag marks kinds whose
	// version is a chunk rather than a form.
	Row const rows[] = {
		{"COMB", "0005", false}, {"COMB", "0002", false}, {"DAMA", "0004", false}, {"HEAL", "0000", false}, {"MDAM", "0001", false},
		{"MHEL", "0001", false}, {"MTAA", "0002", false}, {"PUSA", "0000", true}, {"SRVP", "0001", true}, {"SOAA", "0002", false},
		{"TAUN", "0001", true}, {"USEA", "0001", true},
	};
	for (Row const & row : rows)
	{
		DataFileBuilder form;
		form.form(row.tag);
		if (row.chunk)
			form.chunk(row.version).end();
		else
			form.form(row.version).end();
		form.end();
		// The expected text is a prefix: the reader's message names the file and continues with a
		// path that is not matched here.
		EXPECT_FATAL(readAction(form), std::string("[ability/test.abt] unknown version tag ") + row.version + ", path=[");
	}
	// The spawn data's own version.
	DataFileBuilder spawn;
	spawn.form("SOAA").form("0001").form("SPDT").form("0002").end().end().end().end();
	// The spawn data checks its own version separately from the SOAA version around it.
	EXPECT_FATAL(readAction(spawn), "[ability/test.abt] unknown version tag 0002, path=[");
	// A nested form of no kind.
	DataFileBuilder combo;
	addCombo(combo, Combo(), [](DataFileBuilder & nested) { addDataless(nested, "ZZZZ"); });
	// An unknown tag inside a combo's nested list fails in the factory, not in the combo.
	EXPECT_FATAL(readAction(combo), "AbilityActionFactory: found file ability/test.abt with unknown tag binding ZZZZ");
}

TEST_F(AbilityActionTest, eachKindsEditorFormCarriesItsFieldsByLabelAndDecodesToTheSameAction)
{
	for (Kind const & kind : makeKinds())
	{
		SCOPED_TRACE(kind.name);
		std::shared_ptr<AbilityAction const> const action = readAction(kind.form);
		DataEncoder const element = encodeElement(action);
		std::vector<std::string> labels = kind.editorLabels;
		// The element's first entry is the kind selection named "AbilityAction". The kind's own
		// fields follow in label order.
		labels.insert(labels.begin(), "AbilityAction");
		EXPECT_EQ(entryNames(element), labels);

		// Decoded into a new action of the selected kind.
		DataEncoder list;
		AbilityActionFactory::encodeAbilityActions("AbilityAction", {action}, list);
		AbilityAction::List decoded;
		AbilityActionFactory::decodeAbilityActions("AbilityAction", decoded, list);
		ASSERT_EQ(decoded.size(), 1u);
		// Decoding must build a new action rather than hand back the encoded one. Equal bytes then
		// show that every field went through the editor form.
		EXPECT_NE(decoded[0], action);
		EXPECT_EQ(written(*decoded[0]).toIff(), kind.form.toIff());
	}

	// The choices the Parts give the selections and the file name.
	std::vector<Kind> const kinds = makeKinds();
	std::string const combo = describe(encodeElement(readAction(kinds[0].form)));
	EXPECT_TRUE(contains(combo, "Conditional AbilityEffectCategory=selection[burning,frozen]=burning\n")) << combo;
	EXPECT_TRUE(contains(combo, "Remove AbilityEffectCategories=list 1\n  template:\n    Remove AbilityEffectCategory=selection[burning,frozen]=<none>\n"
		"  element:\n    Remove AbilityEffectCategory=selection[burning,frozen]=frozen\n")) << combo;
	EXPECT_TRUE(contains(combo, "Target ClientEffectEvent=selection[,_onCreate,hit,levelUp]=hit\n")) << combo;
	EXPECT_TRUE(contains(combo, "Target AbilityEffectTemplate=file(Select AbilityEffectTemplate,abilityeffect,0)=abilityeffect/ignite.aet\n")) << combo;
	EXPECT_TRUE(contains(combo, "AbilityAction(s)=list 1\n  template:\n    AbilityAction=selection[ComboAbilityAction,")) << combo;
	std::string const damage = describe(encodeElement(readAction(kinds[1].form)));
	// Formulas reach the editor as expression text. These two are the ones the amounts test
	// evaluates.
	EXPECT_TRUE(contains(damage, "Minimum Damage=sub-encoder\n  expression=string ((strength*2)+level)\nMaximum Damage=sub-encoder\n  expression=string (strength*3)\n")) << damage;
	std::string const move = describe(encodeElement(readAction(kinds[5].form)));
	// The stored mode 1 shows as World, the second of the two choices.
	EXPECT_TRUE(contains(move, "Destination Mode=selection[Target,World]=World\n")) << move;
	EXPECT_TRUE(contains(move, "End Caster Client Effect Event=selection[_onCreate,hit,levelUp]=hit\nEnd Target Client Effect Event=selection[_onCreate,hit,levelUp]=levelUp\n")) << move;
	std::string const spawn = describe(encodeElement(readAction(kinds[8].form)));
	// The offset's y has no field, which is why makeKinds lays it out as 0.
	EXPECT_TRUE(contains(spawn, "Spawn Offset=sub-encoder\n  Offset X=float 1\n  Offset Z=float -2\nSpawn Area=sub-encoder\n  Inner Radius=float 1\n  Outer Radius=float 3\n")) << spawn;
	EXPECT_TRUE(contains(spawn, "Number to Spawn=integer 4\n")) << spawn;
}

TEST_F(AbilityActionTest, decodingKeepsWhatTheFormLacksExceptWhereAKindRebuildsIt)
{
	std::vector<Kind> const kinds = makeKinds();

	// The combo's effect template goes without a file name, or with an empty one.
	std::shared_ptr<AbilityAction> const combo = AbilityActionFactory::createByName("ComboAbilityAction");
	// Decoding the full element first gives the combo a template, so the empty name below has
	// something to clear.
	combo->decodeData(encodeElement(readAction(kinds[0].form)));
	ASSERT_TRUE(std::static_pointer_cast<ComboAbilityAction const>(combo)->getTargetAbilityEffectTemplate());
	DataEncoder emptyName;
	// An empty file name counts as no template, and decoding it removes the one held.
	emptyName.setFileName("Target AbilityEffectTemplate", "Select AbilityEffectTemplate", "abilityeffect", CrcString(), false);
	combo->decodeData(emptyName);
	EXPECT_FALSE(std::static_pointer_cast<ComboAbilityAction const>(combo)->getTargetAbilityEffectTemplate());
	// Everything else stays.
	EXPECT_EQ(std::static_pointer_cast<ComboAbilityAction const>(combo)->getChance(), 0.5f);
	EXPECT_EQ(std::static_pointer_cast<ComboAbilityAction const>(combo)->getActions().size(), 1u);

	// A mode naming neither destination leaves the mode; fields the form lacks keep theirs.
	std::shared_ptr<AbilityAction> const move = AbilityActionFactory::createByName("MoveToAbilityAction");
	move->decodeData(encodeElement(readAction(kinds[5].form)));
	DataEncoder unknownMode;
	// "Nowhere" is in neither choice. The earlier World mode stays, and the written bytes still
	// match kinds[5].
	unknownMode.setStringSelection("Destination Mode", {CrcString("Target"), CrcString("World")}, CrcString("Nowhere"));
	move->decodeData(unknownMode);
	EXPECT_EQ(written(*move).toIff(), kinds[5].form.toIff());

	// The spawn's data is new whatever the form holds; the offset's y and an absent offset stay.
	DataFileBuilder raised;
	raised.form("SOAA").form("0001");
	addSpawnData(raised, 1, 1, {{"object/spawned/orc.obt", 1.0f, "DR_noRestriction"}});
	raised.chunk("DATA").i32(1).f32(0.0f).f32(0.5f).f32(0.0f).f32(0.0f).f32(0.0f).end().end().end();
	std::string const raisedBytes = raised.toIff();
	// Built straight from raised bytes so that the offset's y starts at 0.5, a value no editor
	// field can set.
	std::shared_ptr<SpawnObjectAbilityAction> const spawn = std::make_shared<SpawnObjectAbilityAction>(*DataFileReadInterface::openFromMemory(cs_fileName, raisedBytes.data(), static_cast<int32>(raisedBytes.size())));
	// Decoding rebuilds the spawn data from the element (one goblin entry, concurrent limit 3),
	// while y keeps 0.5 because the element has no field for it.
	spawn->decodeData(encodeElement(readAction(kinds[8].form)));
	EXPECT_EQ(spawn->getSpawnOffset().y, 0.5f);
	EXPECT_EQ(spawn->getSpawnData().getSpawnList().size(), 1u);
	EXPECT_EQ(spawn->getSpawnData().getConcurrentSpawnLimit(), 3);
	// An empty encoder still rebuilds the spawn data, here to the defaults: empty list and limit
	// 1. Offset and number to spawn keep their earlier values.
	spawn->decodeData(DataEncoder());
	SpawnObjectAbilityAction const & decodedSpawn = *spawn;
	EXPECT_TRUE(decodedSpawn.getSpawnData().getSpawnList().empty());
	EXPECT_EQ(decodedSpawn.getSpawnData().getConcurrentSpawnLimit(), 1);
	EXPECT_EQ(decodedSpawn.getSpawnOffset().x, 1.0f);
	EXPECT_EQ(decodedSpawn.getSpawnOffset().y, 0.5f);
	EXPECT_EQ(decodedSpawn.getSpawnOffset().z, -2.0f);
	EXPECT_EQ(decodedSpawn.getNumberToSpawn(), 4);
	DataEncoder offset;
	DataEncoder offsetFields;
	offsetFields.setFloat("Offset X", 7.0f);
	offset.setSubEncoder("Spawn Offset", offsetFields);
	// A sub-encoder holding only Offset X changes x. y and z keep 0.5 and -2.
	spawn->decodeData(offset);
	EXPECT_EQ(decodedSpawn.getSpawnOffset().x, 7.0f);
	EXPECT_EQ(decodedSpawn.getSpawnOffset().y, 0.5f);
	EXPECT_EQ(decodedSpawn.getSpawnOffset().z, -2.0f);

	// A formula text that does not parse leaves the formula.
	std::shared_ptr<AbilityAction> const damage = AbilityActionFactory::createByName("HealthDamageAbilityAction");
	damage->decodeData(encodeElement(readAction(kinds[1].form)));
	DataEncoder badFormula;
	DataEncoder badText;
	// "x" is not a name the formula parser knows, so parsing fails and the earlier formula stays,
	// leaving the bytes equal to kinds[1].
	badText.setString("expression", std::string("(strength*x)"));
	badFormula.setSubEncoder("Minimum Damage", badText);
	damage->decodeData(badFormula);
	EXPECT_EQ(written(*damage).toIff(), kinds[1].form.toIff());
}

TEST_F(AbilityActionTest, damageAndHealAmountsComeFromTheirFormulasAndCombosSumOnlyWhenNegated)
{
	// Strength 10. At level 3 the formulas give a minimum of (10*2)+3 = 23 and a maximum of 10*3 =
	// 30 for both damage and heal kinds.
	StatisticData const strength10(10.0f, 0.0f, 0.0f);
	std::vector<Kind> const kinds = makeKinds();
	for (size_t index : {1u, 2u, 3u, 4u})
	{
		std::shared_ptr<AbilityAction const> const action = readAction(kinds[index].form);
		EXPECT_EQ(action->getMinimumDamage(strength10, 3), 23.0f) << kinds[index].name;
		EXPECT_EQ(action->getMaximumDamage(strength10, 3), 30.0f) << kinds[index].name;
		// Default statistics at level 0 give (0*2)+0 = 0.
		EXPECT_EQ(action->getMinimumDamage(StatisticData(), 0), 0.0f) << kinds[index].name;
	}
	// The default damage is 0 whatever the character; kinds without amounts answer 0.
	for (char const * const tag : {"DAMA", "MHEL", "MTAA", "PUSA", "SOAA", "SRVP", "TAUN", "USEA"})
	{
		std::shared_ptr<AbilityAction const> const action = AbilityActionFactory::createByTag(tagFromText(tag));
		EXPECT_EQ(action->getMinimumDamage(strength10, 60), 0.0f) << tag;
		EXPECT_EQ(action->getMaximumDamage(strength10, 60), 0.0f) << tag;
	}

	// A combo's nested damage and heal, and a combo nested in it holding another damage.
	auto const makeCombo = [&](bool const negate, bool const negateInner) {
		Combo outer;
		outer.negate = negate;
		DataFileBuilder tree;
		addCombo(tree, outer, [&](DataFileBuilder & nested) {
			// The nested list mixes damage, a dataless taunt, a mana heal and an inner combo
			// holding mana damage. The taunt contributes 0.
			addDamage(nested, "DAMA", "0005", false, false, 2.0f);
			addDataless(nested, "TAUN");
			addHeal(nested, "MHEL", "0000");
			Combo inner;
			inner.negate = negateInner;
			addCombo(nested, inner, [](DataFileBuilder & deeper) { addDamage(deeper, "MDAM", "0000", false, false, 2.0f); });
		});
		return readAction(tree);
	};
	struct Row
	{
		bool negate;
		bool negateInner;
		float minimum;
		float maximum;
	};
	// A combo sums its nested amounts only when negated. For example, with outer negated and inner
	// not: 23 + 23 = 46 and 30 + 30 = 60. With the inner negated as well, its 23 and 30 add to
	// give 69 and 90. An un-negated outer gives 0 whatever the inner does.
	Row const rows[] = {
		{false, false, 0.0f, 0.0f},
		{false, true, 0.0f, 0.0f},
		{true, false, 46.0f, 60.0f},
		{true, true, 69.0f, 90.0f},
	};
	for (Row const & row : rows)
	{
		std::shared_ptr<AbilityAction const> const combo = makeCombo(row.negate, row.negateInner);
		EXPECT_EQ(combo->getMinimumDamage(strength10, 3), row.minimum) << row.negate << row.negateInner;
		EXPECT_EQ(combo->getMaximumDamage(strength10, 3), row.maximum) << row.negate << row.negateInner;
	}
}

TEST_F(AbilityActionTest, comboValidationWarnsOfChanceCategoriesEventAndNestedActions)
{
	struct Row
	{
		char const * what;
		std::function<void(Combo &)> change;
		std::vector<std::string> warnings;
	};
	// NaN fails the range check, and the warning prints it as "nan".
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	std::vector<Row> const rows = {
		{"as made", [](Combo &) {}, {}},
		{"chance 0", [](Combo & combo) { combo.chance = 0.0f; }, {}},
		{"chance 1", [](Combo & combo) { combo.chance = 1.0f; }, {}},
		{"chance 1.5", [](Combo & combo) { combo.chance = 1.5f; }, {"ability/owner.abt ComboAbilityAction Chain has a chance 1.500000 out of range"}},
		{"chance -0.25", [](Combo & combo) { combo.chance = -0.25f; }, {"ability/owner.abt ComboAbilityAction Chain has a chance -0.250000 out of range"}},
		{"chance not a number", [notANumber](Combo & combo) { combo.chance = notANumber; }, {"ability/owner.abt ComboAbilityAction Chain has a chance nan out of range"}},
		{"no category", [](Combo & combo) { combo.category.clear(); }, {"ability/owner.abt ComboAbilityAction Chain has missing ability effect category"}},
		{"unknown categories", [](Combo & combo) {
			combo.category = "Burning";
			// Category names are matched exactly, so "Burning" is unknown. frozen is known and the
			// empty name draws no warning, which leaves two warnings.
			combo.removeCategories = {"frozen", "soaked", ""};
		}, {"ability/owner.abt specifies unknown ability effect category: Burning", "ability/owner.abt specifies unknown ability effect category: soaked"}},
		{"unknown event", [](Combo & combo) { combo.event = "explode"; }, {"ability/owner.abt: unknown client effect event 'explode'"}},
		{"in order", [](Combo & combo) {
			combo.chance = 2.0f;
			combo.category.clear();
			combo.removeCategories = {"soaked"};
			combo.event = "explode";
		}, {"has a chance 2.000000 out of range", "has missing ability effect category", "unknown ability effect category: soaked", "unknown client effect event 'explode'"}},
	};
	for (Row const & row : rows)
	{
		Combo combo;
		row.change(combo);
		DataFileBuilder tree;
		addCombo(tree, combo, [](DataFileBuilder & nested) { addDataless(nested, "TAUN"); });
		std::shared_ptr<AbilityAction const> const action = readAction(tree);
		// Cleared after reading, so only warnings from validation are counted.
		m_errors.clear();
		AbilityAction::callValidate(action, CrcString("ability/owner.abt"));
		std::vector<std::string> const warnings = m_errors.warningTexts();
		ASSERT_EQ(warnings.size(), row.warnings.size()) << row.what << (warnings.empty() ? "" : ": " + warnings[0]);
		for (size_t i = 0; i < warnings.size(); ++i)
			EXPECT_TRUE(contains(warnings[i], row.warnings[i])) << row.what << ": " << warnings[i];
	}

	// Nested actions validate with the same owner; an empty pointer validates nothing.
	Combo inner;
	// Only the nested combo is out of range, and its own name appears in the warning even though
	// the outer combo owns the file.
	inner.chance = 3.0f;
	inner.name = "Inner";
	DataFileBuilder tree;
	addCombo(tree, Combo(), [&](DataFileBuilder & nested) { addCombo(nested, inner, [](DataFileBuilder &) {}); });
	m_errors.clear();
	AbilityAction::callValidate(readAction(tree), CrcString("ability/owner.abt"));
	// Validating a null pointer adds nothing, so the count stays at the nested combo's one
	// warning.
	AbilityAction::callValidate(nullptr, CrcString("ability/owner.abt"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining("ability/owner.abt ComboAbilityAction Inner has a chance 3.000000 out of range"));
}

TEST_F(AbilityActionTest, moveAndSpawnValidationWarnAboutTheirValues)
{
	struct Row
	{
		char const * what;
		std::function<void(DataFileBuilder &)> form;
		std::vector<std::string> warnings;
	};
	auto const move = [](char const * const casterActionEvent, char const * const targetActionEvent, char const * const casterEvent, char const * const targetEvent) {
		// The captures are copied by value. The lambda outlives the call to move, and the pointers
		// it copies are string literals that stay valid.
		return [=](DataFileBuilder & tree) {
			tree.form("MTAA").form("0001").chunk("DATA").i8(0).str("").f32(1.0f).str(casterEvent).str(targetEvent).f32(0.0f).end();
			addPlayClientEffectEvent(tree.form("ACTL"), casterActionEvent).end();
			addPlayClientEffectEvent(tree.form("ACTL"), targetActionEvent).end();
			tree.end().end();
		};
	};
	auto const spawn = [](std::vector<SpawnEntry> const & entries, int32 const number, float const inner, float const outer) {
		return [=](DataFileBuilder & tree) {
			tree.form("SOAA").form("0001");
			addSpawnData(tree, 1, 1, entries);
			tree.chunk("DATA").i32(number).f32(0.0f).f32(0.0f).f32(0.0f).f32(inner).f32(outer).end().end().end();
		};
	};
	std::vector<SpawnEntry> const goblin = {{"object/spawned/goblin.obt", 1.0f, "DR_noRestriction"}};
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	std::vector<Row> const rows = {
		{"move as made", move("hit", "levelUp", "hit", ""), {}},
		{"move's end actions, then its events", move("boom", "bang", "explode", "Hit"), {
			"ability/owner.abt: unknown client effect event 'boom'", "ability/owner.abt: unknown client effect event 'bang'",
			"ability/owner.abt: unknown client effect event 'explode'", "ability/owner.abt: unknown client effect event 'Hit'"}},
		{"spawn as made", spawn(goblin, 1, 0.0f, 0.0f), {}},
		{"the default spawn's own data", spawn({}, 1, 0.0f, 0.0f), {"ability/owner.abt: Spawner does not specify any non-restricted objects to spawn"}},
		{"none to spawn", spawn(goblin, 0, 0.0f, 0.0f), {"ability/owner.abt: SpawnObjectAbilityAction has Number to Spawn set to 0. It should be 1 or greater."}},
		{"outer below inner", spawn(goblin, 2, 3.0f, 2.0f), {"ability/owner.abt: SpawnObjectAbilityAction has Outer Radius < Inner Radius (2.000000 < 3.000000)."}},
		{"negative radii", spawn(goblin, 2, -1.0f, -0.5f), {
			"ability/owner.abt: SpawnObjectAbilityAction has Inner Radius set to -1.000000. If should be 0 or greater.",
			"ability/owner.abt: SpawnObjectAbilityAction has Outer Radius set to -0.500000. If should be 0 or greater."}},
		{"radius not a number", spawn(goblin, 2, 0.0f, notANumber), {"ability/owner.abt: SpawnObjectAbilityAction has Outer Radius set to nan. If should be 0 or greater."}},
	};
	for (Row const & row : rows)
	{
		DataFileBuilder tree;
		row.form(tree);
		std::shared_ptr<AbilityAction const> const action = readAction(tree);
		m_errors.clear();
		AbilityAction::callValidate(action, CrcString("ability/owner.abt"));
		std::vector<std::string> const warnings = m_errors.warningTexts();
		ASSERT_EQ(warnings.size(), row.warnings.size()) << row.what << (warnings.empty() ? "" : ": " + warnings[0]);
		for (size_t i = 0; i < warnings.size(); ++i)
			EXPECT_TRUE(contains(warnings[i], row.warnings[i])) << row.what << ": " << warnings[i];
	}

	// The default spawn action warns only through its spawn data's empty list.
	m_errors.clear();
	AbilityActionFactory::createByTag(makeTag("SOAA"))->validate(CrcString("ability/owner.abt"));
	// Only the one warning from the empty spawn list: the default number 1 and zero radii pass
	// their own checks.
	EXPECT_EQ(m_errors.warningTexts().size(), 1u);
	// The kinds without checks of their own warn of nothing.
	m_errors.clear();
	for (char const * const tag : {"DAMA", "HEAL", "MDAM", "MHEL", "PUSA", "SRVP", "TAUN", "USEA"})
		AbilityActionFactory::createByTag(tagFromText(tag))->validate(CrcString("ability/owner.abt"));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(AbilityActionTest, combosNestedPastTheLimitAreRefusedAsMalformedWithoutExhaustingTheStack)
{
	// At the limit: read, summed, validated, written and released level by level.
	std::shared_ptr<AbilityAction const> const deepest = readAction(nestedCombos(AbilityActionFactory::cms_maximumDepth));
	ASSERT_TRUE(deepest);
	EXPECT_EQ(deepest->getMinimumDamage(StatisticData(), 1), 0.0f);
	deepest->validate(CrcString("ability/owner.abt"));
	EXPECT_EQ(written(*deepest).describe(), nestedCombos(AbilityActionFactory::cms_maximumDepth).describe());

	// One level past the limit and a far deeper tree are both refused with a format error rather
	// than recursing until the stack runs out.
	for (int const depth : {AbilityActionFactory::cms_maximumDepth + 1, 1000})
	{
		try
		{
			static_cast<void>(readAction(nestedCombos(depth)));
			ADD_FAILURE() << depth << " nested combos were read";
		}
		catch (FormatErrorException const & exception)
		{
			// The message fixes the limit at 64 levels, which must match cms_maximumDepth.
			EXPECT_TRUE(contains(exception.what(), "AbilityActionFactory: [ability/test.abt] ability actions nested deeper than 64 levels, path=[")) << exception.what();
		}
	}
	// The count of levels is back to 0 after a refusal.
	EXPECT_TRUE(readAction(nestedCombos(AbilityActionFactory::cms_maximumDepth)));
}

// Writes the ability actions' fuzz target seeds into QM_WRITE_ABILITY_ACTION_CORPUS.
TEST_F(AbilityActionTest, writeFuzzSeeds)
{
	// Seeds are written only when the variable names a directory. Otherwise the test is skipped,
	// so normal runs touch no files.
	char const * const directory = getenv("QM_WRITE_ABILITY_ACTION_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ABILITY_ACTION_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> seeds;
	for (Kind const & kind : makeKinds())
	{
		std::string name = kind.tag;
		// Lowercased tag names become seed file names. The unsigned char parameter keeps
		// std::tolower defined for every byte value.
		std::transform(name.begin(), name.end(), name.begin(), [](unsigned char const c) { return static_cast<char>(std::tolower(c)); });
		seeds.emplace_back(name, kind.form.toIff());
		// Each kind gets an IFF seed and an XML seed under the same base name.
		seeds.emplace_back(name + "-xml", kind.form.toXml());
	}
	DataFileBuilder olderCombo;
	// Older forms and edge cases are added beside the newest forms, so the fuzzer starts from
	// every reader path the tests cover: the older combo, spawn and move, a small nested tree, and
	// an unknown kind.
	addCombo(olderCombo, Combo(), [](DataFileBuilder & nested) { addDataless(nested, "SRVP"); }, "0003");
	seeds.emplace_back("comb-0003", olderCombo.toIff());
	DataFileBuilder olderSpawn;
	olderSpawn.form("SOAA").form("0000").form("SPDT").form("0000").chunk("DATA").i32(2).i32(0).end().chunk("WTSL").str("object/spawned/goblin.obt").f32(1.5f).i8(1).end().end().end();
	olderSpawn.chunk("DATA").i32(6).end().end().end();
	seeds.emplace_back("soaa-0000", olderSpawn.toIff());
	DataFileBuilder olderMove;
	olderMove.form("MTAA").form("0000").chunk("DATA").i8(1).str("hp_head").end().end().end();
	seeds.emplace_back("mtaa-0000", olderMove.toIff());
	seeds.emplace_back("comb-nested", nestedCombos(3).toIff());
	DataFileBuilder unknownKind;
	addDataless(unknownKind, "ZZZZ");
	seeds.emplace_back("unknown-kind", unknownKind.toIff());
	std::string failedPath;
	// On failure the writer reports the path it could not write, and the test prints it.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
