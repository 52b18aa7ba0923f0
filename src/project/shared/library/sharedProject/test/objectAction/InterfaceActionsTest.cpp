// The interface and tutorial actions: their forms written by hand, read in both encodings and
// written back; the older system message form; their editor choices from the tutorial and
// dungeon category tables; and their validation through the file, platinum vendor, dungeon
// category and tutorial checks.
#include "GameObjectActionTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"
#include "shared/player/tutorial/TutorialTable.h"
#include "shared/validation/PlatinumVendorValidator.h"

#include "testSupport/DataEncoderText.h"

using namespace GameObjectActionTestKit;

namespace InterfaceActionsTestNamespace
{
	// Notes each file name asked about, as "<file> by <owner>".
	class RecordingFiles : public FileResourceExistsValidator::Implementation
	{
	public:
		// Records the pair instead of checking anything and raises no warning itself, so a test
		// can compare the exact order and number of file requests an action makes.
		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
			calls.push_back(fileName.getStdString() + " by " + referencedBy.getStdString());
		}

		// Cleared by the validation test before each case, so each case sees only its own
		// requests.
		std::vector<std::string> calls;
	};

	// Notes each platinum vendor key asked about, as "<key> by <owner>".
	class RecordingVendors : public PlatinumVendorValidator::Implementation
	{
	public:
		// Records the pair instead of checking the key, so a test can compare which vendor keys an
		// action asks about.
		void validate(CrcString const & key, CrcString const & contextName) override
		{
			calls.push_back(key.getStdString() + " by " + contextName.getStdString());
		}

		// Cleared by the validation test before each case, as with the file requests.
		std::vector<std::string> calls;
	};

	// The tutorial table: no entries, the category "combat" with the stages "move" and
	// "attack", and the category "shop" without stages.
	DataFileBuilder tutorialTable()
	{
		// Each form() or chunk() opens a level and each end() closes one, so the opens and ends
		// below must balance: TUTT > 0001 > an empty TUTE, then an outer UICT holding one UICT per
		// category.
		DataFileBuilder tree;
		tree.form("TUTT").form("0001").form("TUTE").end().form("UICT");
		// Opens the combat category: UICT > 0002 > DATA (name, three bytes, empty text), closes
		// the chunk and opens the STGE list that the loop fills.
		tree.form("UICT").form("0002").chunk("DATA").str("combat").i8(0).i8(0).i8(0).str("").end().form("STGE");
		for (char const * const stage : {"move", "attack"})
			tree.form("STGE").form("0002").chunk("DATA").str(stage, "Stage Name").i8(0).i32(0).i32(0).str("").i32(0).end().end().end();
		// Closes the STGE list, the combat 0002 form and the combat UICT form.
		tree.end().end().end();
		// The shop category has the same data but no STGE list, which gives the editor test a
		// category without stages.
		tree.form("UICT").form("0002").chunk("DATA").str("shop").i8(0).i8(0).i8(0).str("").end().end().end();
		// Closes the outer UICT list, the 0001 form and TUTT.
		tree.end().end().end();
		return tree;
	}

	class InterfaceActionsTest : public GameObjectActionTest
	{
	protected:
		// The tutorial table file is written here and the dungeon categories are loaded, so the
		// validation and editor tests can check names against them; north and east have access
		// names and south has an empty one.
		void SetUp() override
		{
			GameObjectActionTest::SetUp();
			TutorialEventMonitorTemplateFactory::install();
			TutorialTable::install();
			m_kit.writeFile(TutorialTable::cms_fileName, tutorialTable().toIff());
			loadActionTables();
			loadCategories({{"north", "north_access"}, {"south", ""}, {"east", "east_access"}});
			// The recording validators are installed last; TearDown removes them so later tests do
			// not report into these objects.
			FileResourceExistsValidator::install(m_files);
			PlatinumVendorValidator::install(m_vendors);
		}

		void TearDown() override
		{
			FileResourceExistsValidator::install(nullptr);
			PlatinumVendorValidator::install(nullptr);
			GameObjectActionTest::TearDown();
		}

		// Returns only the warnings that validation raises, as text, for comparison with a case's
		// expected list.
		std::vector<std::string> validated(ObjectAction const & action)
		{
			// Drains warnings left over from reading the form, so that only validation's warnings
			// are returned.
			m_errors.takeWarnings();
			action.validate(CrcString(cs_owner), nullptr);
			return texts(m_errors.takeWarnings());
		}

		// The fixture keeps its own pointers to the installed validators so that the tests can
		// read what they recorded.
		std::shared_ptr<RecordingFiles> const m_files = std::make_shared<RecordingFiles>();
		std::shared_ptr<RecordingVendors> const m_vendors = std::make_shared<RecordingVendors>();
	};

	// FORM tag > CHUNK version with the values the function adds.
	template <typename Values>
	DataFileBuilder chunkForm(char const * const tag, char const * const version, Values const & values)
	{
		// For example, chunkForm("TSKP", "0000", f) builds FORM TSKP holding CHUNK 0000 with f's
		// values. The version is a chunk tag here, not a nested form.
		DataFileBuilder tree;
		tree.form(tag).chunk(version);
		values(tree);
		tree.end().end();
		return tree;
	}

	DataFileBuilder platinumVendorForm(std::string const & vendor, std::string const & category)
	{
		// The second argument of str labels each field; the editor test expects the same labels
		// ("PlatinumVendor", "DungeonCategory") as encoder entry names.
		return chunkForm("SPVW", "0000", [&](DataFileBuilder & tree) { tree.str(vendor, "PlatinumVendor").str(category, "DungeonCategory"); });
	}

	DataFileBuilder advanceForm(std::string const & category, std::string const & stage)
	{
		return chunkForm("TANS", "0000", [&](DataFileBuilder & tree) { tree.str(category, "Current Tutorial Category").str(stage, "Current Tutorial Stage"); });
	}

	DataFileBuilder statusForm(std::string const & name, std::string const & objectTemplate)
	{
		// The context is always "quest". The description prints the name and the context but not
		// the template, as in "ShowStatusWindowObjectAction hero quest".
		return chunkForm("SSWA", "0001", [&](DataFileBuilder & tree) { tree.str(name, "name").str("quest", "context").str(objectTemplate, "obt"); });
	}
}

using namespace InterfaceActionsTestNamespace;

TEST_F(InterfaceActionsTest, eachKindIsMadeWithItsDefaultsAndReadsItsFormWrittenByHandInBothEncodings)
{
	// Adds no values, so the form holds an empty version chunk; this is used for the kinds without
	// fields and for the refused versions.
	auto const none = [](DataFileBuilder &) {};
	struct Case
	{
		char const * className;
		DataFileBuilder defaults;
		std::string defaultDescription;
		DataFileBuilder sample;
		std::string sampleDescription;
	};
	// Each case pairs the form the factory's new object must write with a form written by hand
	// that must read back to the same description and the same form.
	Case const cases[] = {
		{"BarkObjectAction", chunkForm("BAOA", "0000", [](DataFileBuilder & tree) { tree.str(""); }), "BarkObjectAction ",
			chunkForm("BAOA", "0000", [](DataFileBuilder & tree) { tree.str("bark/hello.brk"); }), "BarkObjectAction bark/hello.brk"},
		{"CutsceneObjectAction", chunkForm("CUOA", "0000", [](DataFileBuilder & tree) { tree.str(""); }), "CutsceneObjectAction ",
			chunkForm("CUOA", "0000", [](DataFileBuilder & tree) { tree.str("cutscene/intro.cut"); }), "CutsceneObjectAction cutscene/intro.cut"},
		// The confirmation is for platinum by default.
		{"ItemPurchaseConfirmationWindowObjectAction", chunkForm("IPCW", "0000", [](DataFileBuilder & tree) { tree.str("").str("").i8(1); }), "ItemPurchaseConfirmationWindowObjectAction  ",
			chunkForm("IPCW", "0000", [](DataFileBuilder & tree) { tree.str("item/sword.itm").str("vendor/smith.vnd").i8(0); }),
			"ItemPurchaseConfirmationWindowObjectAction item/sword.itm vendor/smith.vnd"},
		{"SetUiStateObjectAction", chunkForm("SUSA", "0000", [](DataFileBuilder & tree) { tree.str("", "stateName").i32(0, "stateValue"); }), "SetUiStateObjectAction  0",
			chunkForm("SUSA", "0000", [](DataFileBuilder & tree) { tree.str("map", "stateName").i32(-3, "stateValue"); }), "SetUiStateObjectAction map -3"},
		{"ShowPlatinumPurchaseWindowObjectAction", chunkForm("SPPW", "0000", none), "ShowPlatinumPurchaseWindowObjectAction", chunkForm("SPPW", "0000", none),
			"ShowPlatinumPurchaseWindowObjectAction"},
		{"ShowPlatinumVendorWindowObjectAction", platinumVendorForm("", ""), "ShowPlatinumVendorWindowObjectAction  ", platinumVendorForm("gems", "north"),
			"ShowPlatinumVendorWindowObjectAction gems north"},
		{"ShowStatusWindowObjectAction", chunkForm("SSWA", "0001", [](DataFileBuilder & tree) { tree.str("", "name").str("", "context").str("", "obt"); }),
			"ShowStatusWindowObjectAction  ", statusForm("hero", "object/hero.obt"), "ShowStatusWindowObjectAction hero quest"},
		{"SkipTutorialObjectAction", chunkForm("STOA", "0000", none), "SkipTutorialObjectAction", chunkForm("STOA", "0000", none), "SkipTutorialObjectAction"},
		// Two blanks before the parenthesis: the empty text stands between them.
		{"SystemMessageObjectAction", chunkForm("SMSA", "0001", [](DataFileBuilder & tree) { tree.str("", "text").i8(1, "broadcast"); }), "SystemMessageObjectAction  (broadcast)",
			chunkForm("SMSA", "0001", [](DataFileBuilder & tree) { tree.str("Welcome", "text").i8(0, "broadcast"); }), "SystemMessageObjectAction Welcome"},
		{"TutorialAdvanceToNextStageObjectAction", advanceForm("", ""), "TutorialAdvanceToNextStageObjectAction  ", advanceForm("combat", "attack"),
			"TutorialAdvanceToNextStageObjectAction combat attack"},
		{"TutorialSkipObjectAction", chunkForm("TSKP", "0000", [](DataFileBuilder & tree) { tree.str("", "Skip Tutorial Category"); }), "TutorialSkipObjectAction ",
			chunkForm("TSKP", "0000", [](DataFileBuilder & tree) { tree.str("shop", "Skip Tutorial Category"); }), "TutorialSkipObjectAction shop"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.className);
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByName(c.className);
		ASSERT_TRUE(made);
		EXPECT_EQ(made->describe(), c.defaultDescription);
		// What a new object writes must match the defaults in both output encodings, not only in
		// XML.
		EXPECT_EQ(written(*made).toXml(), c.defaults.toXml());
		EXPECT_EQ(written(*made).toIff(), c.defaults.toIff());
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			// The same hand-written sample is read once from IFF and once from XML; both must give
			// the same description and write the same form back.
			std::shared_ptr<ObjectAction const> const read = GameObjectActionTestKit::read(c.sample, encoding);
			ASSERT_TRUE(read);
			EXPECT_EQ(read->describe(), c.sampleDescription);
			EXPECT_EQ(written(*read).toXml(), c.sample.toXml());
			// Also checks a round trip through the XML writer, so a field the writer drops would
			// change the description.
			EXPECT_EQ(throughXmlWriter(*read)->describe(), c.sampleDescription);
		}
	}

	// Any other version is fatal.
	for (char const * const tag : {"BAOA", "CUOA", "IPCW", "SUSA", "SPPW", "SPVW", "SSWA", "STOA", "SMSA", "TANS", "TSKP"})
		EXPECT_FATAL(read(chunkForm(tag, "0002", none)), "unknown version tag 0002");

	// The status window reads "0001" only.
	EXPECT_FATAL(read(chunkForm("SSWA", "0000", [](DataFileBuilder & tree) { tree.str("hero").str("quest").str(""); })), "unknown version tag 0000");
	// The system message's older form holds the text alone and stays broadcast; it is written
	// back at "0001".
	for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
	{
		// The 0000 form holds only the text, so broadcast takes its default of on, as the
		// description's "(broadcast)" shows.
		std::shared_ptr<ObjectAction const> const old = read(chunkForm("SMSA", "0000", [](DataFileBuilder & tree) { tree.str("Servers restart soon", "text"); }), encoding);
		ASSERT_TRUE(old);
		EXPECT_EQ(old->describe(), "SystemMessageObjectAction Servers restart soon (broadcast)");
		// The form written back is 0001 with the broadcast byte set to 1, so the older form is
		// never written again.
		EXPECT_EQ(written(*old).toXml(), chunkForm("SMSA", "0001", [](DataFileBuilder & tree) { tree.str("Servers restart soon", "text").i8(1, "broadcast"); }).toXml());
	}
}

TEST_F(InterfaceActionsTest, eachKindValidatesWhatItNames)
{
	// Only object/hero.obt exists, so the status case for object/gone.obt warns about a missing
	// template and the case for hero.obt does not.
	m_kit.writeFile("object/hero.obt", "any bytes");
	// Kept as a std::string so the expected texts can be built with +.
	std::string const owner = cs_owner;
	struct Case
	{
		char const * name;
		DataFileBuilder form;
		std::vector<std::string> warnings;
		std::vector<std::string> files;
		std::vector<std::string> vendors;
	};
	// West is not among the loaded categories (north, south, east), so the case with both a vendor
	// and a category warns twice and still asks about the key. The unknown tutorial category
	// "flying" is reported twice.
	Case const cases[] = {
		// Default file kinds ask once per empty name; the client's validator reports them.
		{"default bark", chunkForm("BAOA", "0000", [](DataFileBuilder & tree) { tree.str(""); }), {}, {" by " + owner}, {}},
		{"default cutscene", chunkForm("CUOA", "0000", [](DataFileBuilder & tree) { tree.str(""); }), {}, {" by " + owner}, {}},
		{"default confirmation", chunkForm("IPCW", "0000", [](DataFileBuilder & tree) { tree.str("").str("").i8(1); }), {}, {" by " + owner, " by " + owner}, {}},
		{"confirmation", chunkForm("IPCW", "0000", [](DataFileBuilder & tree) { tree.str("item/a.itm").str("vendor/b.vnd").i8(1); }), {},
			{"item/a.itm by " + owner, "vendor/b.vnd by " + owner}, {}},
		{"vendor window without either", platinumVendorForm("", ""), {"Neither platinum vendor nor dungeon category specified for ShowPlatinumVendorWindowObjectAction"}, {}, {}},
		{"vendor window with both", platinumVendorForm("gems", "west"),
			{"Both platinum vendor and dungeon category specified for ShowPlatinumVendorWindowObjectAction", "'" + owner + "' specifies unknown dungeon category: 'west'"}, {},
			{"gems by " + owner}},
		{"vendor window of a key", platinumVendorForm("gems", ""), {}, {}, {"gems by " + owner}},
		{"vendor window of a category", platinumVendorForm("", "north"), {}, {}, {}},
		{"status without a name", statusForm("", ""), {"name is empty for ShowStatusWindowObjectAction"}, {}, {}},
		{"status of a template with a file", statusForm("hero", "object/hero.obt"), {}, {}, {}},
		{"status of a template without a file", statusForm("hero", "object/gone.obt"), {owner + " ShowStatusWindowObjectAction missing object template object/gone.obt"}, {}, {}},
		{"message without text", chunkForm("SMSA", "0001", [](DataFileBuilder & tree) { tree.str("").i8(1); }), {owner + " - SystemMessageObjectAction has empty text"}, {}, {}},
		{"advance in an unknown category", advanceForm("flying", "move"),
			{"'" + owner + "' specifies unknown tutorial categoryName 'flying'", "'" + owner + "' specifies unknown tutorial categoryName 'flying'"}, {}, {}},
		{"advance to an unknown stage", advanceForm("combat", "jump"), {"'" + owner + "' specifies unknown tutorial stageName 'jump' in category 'combat'"}, {}, {}},
		{"advance", advanceForm("combat", "attack"), {}, {}, {}},
		{"skip of no category", chunkForm("TSKP", "0000", [](DataFileBuilder & tree) { tree.str(""); }), {"'" + owner + "' specifies unknown tutorial categoryName ''"}, {}, {}},
		{"skip", chunkForm("TSKP", "0000", [](DataFileBuilder & tree) { tree.str("shop"); }), {}, {}, {}},
		{"ui state", chunkForm("SUSA", "0000", [](DataFileBuilder & tree) { tree.str("").i32(0); }), {}, {}, {}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		// Both recorders are emptied so that each case's expected calls are compared without the
		// calls of earlier cases.
		m_files->calls.clear();
		m_vendors->calls.clear();
		std::shared_ptr<ObjectAction const> const action = read(c.form);
		ASSERT_TRUE(action);
		EXPECT_EQ(validated(*action), c.warnings);
		EXPECT_EQ(m_files->calls, c.files);
		EXPECT_EQ(m_vendors->calls, c.vendors);
	}
}

TEST_F(InterfaceActionsTest, theEditorOffersTheCategoriesWithAccessAndTheStagesOfTheCategoryHeld)
{
	// The empty name first, then only the categories with an access flag.
	DataEncoder encoder;
	// The category selection starts with the empty choice and then lists north and east; south is
	// left out because its access name is empty.
	read(platinumVendorForm("gems", "east"))->encodeData(encoder, nullptr);
	EXPECT_EQ(DataEncoderText::describe(encoder), "PlatinumVendor=string gems\nDungeonCategory=selection[,north,east]=east\n");
	std::shared_ptr<ObjectAction> const vendor = ObjectActionFactory::createByName("ShowPlatinumVendorWindowObjectAction");
	// Decoding the encoder into a new action and writing it reproduces the original form, so
	// editing loses no field.
	vendor->decodeData(encoder, nullptr);
	EXPECT_EQ(written(*vendor).toXml(), platinumVendorForm("gems", "east").toXml());

	// The stages are those of the category the action holds.
	DataEncoder tutorial;
	// The stage choices come from the combat category, the category this action holds, so move and
	// attack are offered with no empty choice.
	read(advanceForm("combat", "attack"))->encodeData(tutorial, nullptr);
	EXPECT_EQ(DataEncoderText::describe(tutorial),
		"Current Tutorial Category=selection[,combat,shop]=combat\nCurrent Tutorial Stage=selection[move,attack]=attack\n");
	std::shared_ptr<ObjectAction> const advance = ObjectActionFactory::createByName("TutorialAdvanceToNextStageObjectAction");
	advance->decodeData(tutorial, nullptr);
	EXPECT_EQ(advance->describe(), "TutorialAdvanceToNextStageObjectAction combat attack");
	DataEncoder noStages;
	read(advanceForm("shop", ""))->encodeData(noStages, nullptr);
	EXPECT_NE(DataEncoderText::describe(noStages).find("Current Tutorial Stage=selection[]=<none>"), std::string::npos) << DataEncoderText::describe(noStages);
}
