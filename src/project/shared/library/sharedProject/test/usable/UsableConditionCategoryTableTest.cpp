// The usable condition category table read from files written by hand: look-ups by label,
// the first of two categories of one label, the warning for an unknown label, and its entry
// on the game's chain, which empties the table and reads it again under one event context.
#include "InteractionTestKit.h"

#include "shared/usable/UsableConditionCategoryTable.h"

#include "shared/core/Exception.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

using namespace InteractionTestKit;

namespace UsableConditionCategoryTableTestNamespace
{
	// Each test builds the table's form in memory, writes it to the kit's file store under the
	// table's own file name and runs chain entry 0 to read it, then asks for durations and
	// descriptions by the CRC of a label. The fixture installs the table before each test, so
	// loading goes through the same chain entry the game runs. A listener subscribed under the
	// table's event context counts the changed events, one per run of the entry. The failure cases
	// show that the version tag and all three fields of a chunk are required.
	struct Category
	{
		char const * label;
		float duration;
		char const * description;
	};

	// Builds one UCCT form holding a version form, with one DATA chunk per category in the given
	// order: label, then duration, then description. The two final end calls close the version
	// form and then the outer form. The default tag is the one the reader accepts, and the fatal
	// test passes another.
	DataFileBuilder categoryTable(std::vector<Category> const & categories, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("UCCT").form(version);
		for (Category const & category : categories)
			tree.chunk("DATA").str(category.label, "category").f32(category.duration, "duration").str(category.description, "use action description").end();
		tree.end().end();
		return tree;
	}

	// The second "use" entry, with 9.0 and "Using again", lets the first test show that the first
	// category of a label wins.
	std::vector<Category> const cs_categories = {{"use", 1.5f, "Using"}, {"open", 2.5f, "Opening"}, {"use", 9.0f, "Using again"}};

	// Counts the file resource's changed events heard under one context. It unsubscribes in its
	// destructor through the stored reference, so it must not outlive that context, and copying is
	// deleted.
	class Changes
	{
	public:
		explicit Changes(LocalEventContext & context) : m_context(context) { FileResource::getChangedEvent().subscribe(m_context, this, &Changes::onChanged); }
		~Changes() { FileResource::getChangedEvent().unsubscribe(m_context, this, &Changes::onChanged); }
		Changes(Changes const &) = delete;
		Changes & operator=(Changes const &) = delete;

		// Raised by one per event; the chain test expects exactly one per load.
		int count = 0;

	private:
		void onChanged() { ++count; }

		LocalEventContext & m_context;
	};

	class UsableConditionCategoryTableTest : public InteractionTest
	{
	protected:
		void SetUp() override
		{
			InteractionTest::SetUp();
			// Only registers the chain entry; the table is read when the entry runs, as the check
			// at install in the second test shows.
			UsableConditionCategoryTable::install();
		}

		// Writes the tree as binary IFF or as XML, then runs entry 0, the only entry on the chain,
		// so the table is emptied and read again.
		void load(DataFileBuilder const & tree, bool const iff = true)
		{
			m_kit.writeFile(UsableConditionCategoryTable::cms_fileName, iff ? tree.toIff() : tree.toXml());
			ProjectInitializeChain::runEntry(0);
		}
	};
}

using namespace UsableConditionCategoryTableTestNamespace;

TEST_F(UsableConditionCategoryTableTest, categoriesAreFoundByLabelAndTheFirstOfALabelStays)
{
	// Both encodings of the same tree must give identical answers.
	for (bool const iff : {true, false})
	{
		SCOPED_TRACE(iff ? "iff" : "xml");
		load(categoryTable(cs_categories), iff);
		EXPECT_EQ(UsableConditionCategoryTable::getDuration(CrcString("use").getCrc()), 1.5f);
		EXPECT_EQ(UsableConditionCategoryTable::getDescription(CrcString("use").getCrc()), "Using");
		EXPECT_EQ(UsableConditionCategoryTable::getDuration(CrcString("open").getCrc()), 2.5f);
		EXPECT_EQ(UsableConditionCategoryTable::getDescription(CrcString("open").getCrc()), "Opening");
		// Unknown labels give 0 and an empty description, including the empty label and the label
		// that the usable template gives conditions written before categories.
		for (char const * const unknown : {"close", "", "<unknown category>"})
		{
			EXPECT_EQ(UsableConditionCategoryTable::getDuration(CrcString(unknown).getCrc()), 0.0f) << unknown;
			EXPECT_EQ(UsableConditionCategoryTable::getDescription(CrcString(unknown).getCrc()), "") << unknown;
		}
	}

	// Only an absent label is reported; the first argument only names the object in the warning
	// text.
	UsableConditionCategoryTable::validateLabel(CrcString("object/lever.obt"), CrcString("open"));
	EXPECT_TRUE(takeReports().empty());
	UsableConditionCategoryTable::validateLabel(CrcString("object/lever.obt"), CrcString("close"));
	EXPECT_EQ(takeReports(), (std::vector<std::string>{"'object/lever.obt' specifies unknown usable condition category label: 'close'"}));
}

TEST_F(UsableConditionCategoryTableTest, eachRunOfTheChainEmptiesTheTableAndReadsItUnderTheSameContext)
{
	EXPECT_EQ(ProjectInitializeChain::getEntryNames(), (std::vector<std::string>{"UsableConditionCategoryTable"}));
	// Kept to show that the context survives reloads; it is compared again after the second load.
	LocalEventContext * const context = UsableConditionCategoryTable::getLocalEventContext();
	ASSERT_TRUE(context);
	// Nothing is read at install.
	EXPECT_EQ(UsableConditionCategoryTable::getDuration(CrcString("use").getCrc()), 0.0f);

	// Subscribed before the first load, so both runs of the entry are counted.
	Changes changes(*context);
	load(categoryTable(cs_categories));
	EXPECT_EQ(changes.count, 1);
	// A table without "use" shows that a reload replaces the old entries instead of merging with
	// them: "use" falls back to 0.
	load(categoryTable({{"open", 4.0f, "Opening slowly"}}));
	EXPECT_EQ(changes.count, 2);
	EXPECT_EQ(UsableConditionCategoryTable::getLocalEventContext(), context);
	EXPECT_EQ(UsableConditionCategoryTable::getDuration(CrcString("use").getCrc()), 0.0f);
	EXPECT_EQ(UsableConditionCategoryTable::getDuration(CrcString("open").getCrc()), 4.0f);
}

TEST_F(UsableConditionCategoryTableTest, theExitChainEmptiesTheTableAndDropsItsContext)
{
	load(categoryTable(cs_categories));
	// After the exit chain, the context pointer is null and the lookups find nothing.
	ExitChain::run();
	EXPECT_FALSE(UsableConditionCategoryTable::getLocalEventContext());
	EXPECT_EQ(UsableConditionCategoryTable::getDuration(CrcString("use").getCrc()), 0.0f);
}

TEST_F(UsableConditionCategoryTableTest, aMissingFileOrAnotherVersionIsFatal)
{
	// With no file, the entry is fatal and the message names the file's path.
	m_kit.removeFile(UsableConditionCategoryTable::cms_fileName);
	EXPECT_FATAL(ProjectInitializeChain::runEntry(0), "system/usable_condition_category_table.xml");
	// Version tag 0001 is rejected as unknown, with the file name in brackets.
	EXPECT_FATAL(load(categoryTable(cs_categories, "0001")), "[system/usable_condition_category_table.xml] unknown version tag 0001, path=[");
	// A DATA chunk holding only a label, with no duration or description, throws a format error
	// rather than going fatal.
	DataFileBuilder shortChunk;
	shortChunk.form("UCCT").form("0000").chunk("DATA").str("use").end().end().end();
	EXPECT_THROW(load(shortChunk), FormatErrorException);
}

// The category table's seeds of the interaction forms' fuzz target.
TEST(UsableConditionCategoryFuzzCorpus, writeConditionCategorySeeds)
{
	// Gives the fuzz target the valid table in both encodings, an empty table and a table with an
	// unknown version.
	writeFuzzSeeds(FF_conditionCategories, {
		{"categories", categoryTable(cs_categories).toIff()},
		{"categories-xml", categoryTable(cs_categories).toXml()},
		{"categories-empty", categoryTable({}).toIff()},
		{"categories-unknown-version", categoryTable(cs_categories, "0001").toIff()},
	});
}
