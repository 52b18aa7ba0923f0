// What the game library's action kinds report of their values against the name tables
// written by hand, how they describe themselves, and what their editor fields offer and take.
#include "GameObjectActionTestKit.h"

#include "shared/objectAction/AdjustCashObjectAction.h"

#include "shared/data/DataEncoder.h"

#include "testSupport/DataEncoderText.h"

#include <limits>

using namespace GameObjectActionTestKit;

namespace GameObjectActionValidationTestNamespace
{
	typedef GameObjectActionTest GameObjectActionValidationTest;

	float const cs_notANumber = std::numeric_limits<float>::quiet_NaN();

	std::vector<std::string> validated(DataFileBuilder const & form, ScopedThrowingErrorHandler & errors)
	{
		std::shared_ptr<ObjectAction const> const action = read(form);
		EXPECT_TRUE(action);
		size_t const before = errors.warnings().size();
		if (action)
			action->validate(CrcString(cs_owner), nullptr);
		return texts(std::vector<std::string>(errors.warnings().begin() + static_cast<std::ptrdiff_t>(before), errors.warnings().end()));
	}
}

using namespace GameObjectActionValidationTestNamespace;

TEST_F(GameObjectActionValidationTest, eachKindWarnsOfItsDataWithItsOwnTextAndPassesTheRest)
{
	// Zone flags listed out of text order: a search that takes the file for sorted misses
	// "alpha_gate".
	GameObjectPrerequisiteTestKit::Tables tables;
	tables.zoneFlags = {"zeta_gate", "alpha_gate", "mid_gate"};
	loadActionTables(ActionTables(), tables);

	struct Case
	{
		DataFileBuilder form;
		std::vector<std::string> warnings;
	};
	std::vector<Case> const cases = {
		// Speed and turn rate: above 0, or a warning.
		{multiplierForm("ASMO", 0.01f), {}},
		{multiplierForm("ASMO", 0.0f), {"object/owner.obt multiplier 0.000000 <= 0 for AddSpeedMultiplierObjectAction"}},
		{multiplierForm("ASMO", -0.5f), {"object/owner.obt multiplier -0.500000 <= 0 for AddSpeedMultiplierObjectAction"}},
		{multiplierForm("RTRM", cs_notANumber), {"object/owner.obt multiplier nan <= 0 for RemoveTurnRateMultiplierObjectAction"}},
		{multiplierForm("ATRM", 1.0f), {}},
		// The others: 0 or more, or a warning in the multiplier's or the chance's words.
		{multiplierForm("REMO", -0.5f), {"object/owner.obt uses negative multiplier -0.500000 for RemoveExperienceMultiplierObjectAction"}},
		{multiplierForm("REMO", 0.0f), {}},
		{multiplierForm("AAMO", cs_notANumber), {"object/owner.obt uses negative multiplier nan for AddArmorMultiplierObjectAction"}},
		{multiplierForm("RPLC", -0.5f, "Chance"), {"object/owner.obt uses negative chance -0.500000 for RemovePreferredLootChanceObjectAction"}},
		{multiplierForm("RPLC", 0.0f, "Chance"), {}},
		{multiplierForm("ALRC", 1000.0f, "Reroll Chance"), {}},
		// The "Set" kinds, whatever their value.
		{multiplierForm("SDMO", 1.0f), {"object/owner.obt uses deprecated SetDamageMultiplierObjectAction"}},
		{multiplierForm("SDMO", -2.0f), {"object/owner.obt uses deprecated SetDamageMultiplierObjectAction"}},
		{multiplierForm("SAMO", 1.0f), {"object/owner.obt uses deprecated SetArmorMultiplierObjectAction"}},
		{multiplierForm("SSMO", 1.0f, "multiplier"), {"object/owner.obt uses deprecated SetSpeedMultiplierObjectAction"}},
		// Checkpoints: empty is reported once, as empty; then the character-flag check.
		{nameForm("SCPO", "Checkpoint", ""), {"object/owner.obt specifies empty checkpoint for AddCheckpointObjectAction"}},
		{nameForm("UCPO", "Checkpoint", ""), {"object/owner.obt specifies empty checkpoint for RemoveCheckpointObjectAction"}},
		{nameForm("SCPO", "Checkpoint", "met_king"), {}},
		{nameForm("UCPO", "Checkpoint", "met_queen"), {"'object/owner.obt' specifies unknown character flag 'met_queen'"}},
		// Character flags: the empty flag passes.
		{nameForm("GCFA", "Flag", ""), {}},
		{nameForm("GCFA", "Flag", "met_king"), {}},
		{nameForm("RCFA", "Flag", "Met_King"), {"'object/owner.obt' specifies unknown character flag 'Met_King'"}},
		// Zone flags: found wherever the file lists them; the empty name is searched too.
		{nameForm("AZFO", "ZoneFlag", "alpha_gate"), {}},
		{nameForm("AZFO", "ZoneFlag", "zeta_gate"), {}},
		{nameForm("RZFO", "ZoneFlag", "mid_gate"), {}},
		{nameForm("AZFO", "ZoneFlag", "omega_gate"), {"'object/owner.obt' specifies unknown zone flag 'omega_gate'"}},
		{nameForm("RZFO", "ZoneFlag", ""), {"'object/owner.obt' specifies unknown zone flag ''"}},
		// Game events and account first events, with their tables' own texts.
		{nameForm("IGEO", "GameEvent", ""), {}},
		{nameForm("IGEO", "GameEvent", "boss_down"), {}},
		{nameForm("IGEO", "GameEvent", "boss_up"), {"object/owner.obt: unknown game event 'boss_up'"}},
		{nameForm("AFER", "Account First Event", ""), {}},
		{nameForm("AFER", "Account First Event", "opened_shop"), {}},
		{nameForm("AFER", "Account First Event", "closed_shop"), {"'object/owner.obt' specifies accountFirstEventName 'closed_shop'"}},
		// Nothing is checked of these.
		{cashForm(-5, "no_such_category"), {}},
		{emptyForm("RETA"), {}},
		{emptyForm("RLOO"), {}},
	};
	for (Case const & c : cases)
		EXPECT_EQ(validated(c.form, m_errors), c.warnings) << c.form.toXml();
}

TEST_F(GameObjectActionValidationTest, descriptionsPrintChancesShortMultipliersWithSixDecimalsAndStopAt1022Characters)
{
	loadActionTables();
	std::string const longName(2000, 'x');
	// form, description
	std::pair<DataFileBuilder, std::string> const cases[] = {
		{multiplierForm("ALRC", 0.25f, "Reroll Chance"), "AddLootRerollChanceObjectAction 0.25"},
		{multiplierForm("RPLC", 1.5f, "Chance"), "RemovePreferredLootChanceObjectAction 1.5"},
		{multiplierForm("AAMO", 0.25f), "AddArmorMultiplierObjectAction 0.250000"},
		{multiplierForm("ASMO", 1.5f), "AddSpeedMultiplierObjectAction 1.500000"},
		{multiplierForm("SSMO", 3.0f, "multiplier"), "SetSpeedMultiplierObjectAction 3.000000"},
		{cashForm(0, ""), "AdjustCashObjectAction 0, tracking category: "},
		{cashForm(-7, "vendor"), "AdjustCashObjectAction -7, tracking category: vendor"},
		{nameForm("GCFA", "Flag", "met_king"), "GrantCharacterFlagObjectAction met_king"},
		{nameForm("SCPO", "Checkpoint", ""), "AddCheckpointObjectAction "},
		{emptyForm("RETA"), "ResetFreeElixirTimerObjectAction"},
		{nameForm("IGEO", "GameEvent", longName), ("IncrementGameEventObjectAction " + longName).substr(0, 1022)},
		{cashForm(1, longName.c_str()), ("AdjustCashObjectAction 1, tracking category: " + longName).substr(0, 1022)},
	};
	for (auto const & [form, description] : cases)
	{
		std::shared_ptr<ObjectAction const> const action = read(form);
		ASSERT_TRUE(action);
		EXPECT_EQ(action->describe(), description);
	}
}

TEST_F(GameObjectActionValidationTest, theEditorShowsEachKindsLabelsAndChoicesAndTakesBackOnlyTheLabelsItHolds)
{
	loadActionTables();
	// tag, the editor's fields of the kind made new
	std::pair<char const *, std::string> const fields[] = {
		{"ASMO", "Multiplier=float 1\n"},
		{"ALRC", "Reroll Chance=float 1\n"},
		{"APLC", "Chance=float 1\n"},
		{"SSMO", "multiplier=float 1\n"},
		{"AFER", "Account First Event=selection[opened_shop]=<none>\n"},
		{"SCPO", "Checkpoint=selection[met_king]=<none>\n"},
		{"RCFA", "Flag=selection[met_king]=<none>\n"},
		// In file order, the first name held.
		{"AZFO", "ZoneFlag=selection[gate_open,bridge_down]=gate_open\n"},
		{"RZFO", "ZoneFlag=selection[gate_open,bridge_down]=gate_open\n"},
		{"IGEO", "GameEvent=selection[boss_down]=<none>\n"},
		{"ACOA", "Amount=integer 0\nTrackingCategory=selection[quest_reward,vendor]=<none>\n"},
		{"RETA", ""},
		{"RLOO", ""},
	};
	for (auto const & [tag, text] : fields)
	{
		DataEncoder encoder;
		ObjectActionFactory::createByTag(tagFromText(tag))->encodeData(encoder, nullptr);
		EXPECT_EQ(DataEncoderText::describe(encoder), text) << tag;
	}

	for (KindCase const & c : makeKindCases())
	{
		SCOPED_TRACE(c.tag);
		// Decoding the fields of an action read from a file gives its values to a new one...
		DataEncoder sample;
		read(c.sample)->encodeData(sample, nullptr);
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByTag(tagFromText(c.tag));
		made->decodeData(sample, nullptr);
		EXPECT_EQ(made->describe(), c.sampleDescription);
		// ...and an encoder without them changes nothing.
		made->decodeData(DataEncoder(), nullptr);
		EXPECT_EQ(made->describe(), c.sampleDescription);
	}

	// One field of two: the other keeps its value.
	AdjustCashObjectAction cash;
	cash.set(12, CrcString("vendor"));
	DataEncoder amountOnly;
	amountOnly.setInteger("Amount", -40);
	cash.decodeData(amountOnly, nullptr);
	EXPECT_EQ(cash.describe(), "AdjustCashObjectAction -40, tracking category: vendor");
}
