// Loot categories: the table read from files written by hand, in IFF and XML (the names in
// file order, the check of a category, exact names only and never the empty one, its entry on
// the game's chain); the property template read from an object template's bytes, and the
// property that answers "GetLootCategoryQuery" while it lives.
#include "shared/loot/LootCategoryProperty.h"
#include "shared/loot/LootCategoryPropertyTemplate.h"
#include "shared/loot/LootCategoryTable.h"

#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LootCategoryTableTestNamespace
{
	// An "LCAT" form with one chunk named by the version, holding the category strings in order.
	DataFileBuilder categoryTable(std::vector<std::string> const & names, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("LCAT").chunk(version);
		for (std::string const & name : names)
			tree.str(name, "category");
		tree.end().end();
		return tree;
	}

	std::vector<std::string> texts(std::vector<CrcString> const & names)
	{
		std::vector<std::string> result;
		for (CrcString const & name : names)
			result.push_back(name.getStdString());
		return result;
	}

	// Subscribes to the file change event under the given context while it lives, and unsubscribes
	// in its destructor. Copying is deleted because the subscription is tied to this object's
	// address.
	class ChangeCounter
	{
	public:
		explicit ChangeCounter(LocalEventContext & context) : m_context(context) { FileResource::getChangedEvent().subscribe(m_context, this, &ChangeCounter::onChanged); }
		~ChangeCounter() { FileResource::getChangedEvent().unsubscribe(m_context, this, &ChangeCounter::onChanged); }
		ChangeCounter(ChangeCounter const &) = delete;
		ChangeCounter & operator=(ChangeCounter const &) = delete;

		int count = 0;

	private:
		void onChanged() { ++count; }

		LocalEventContext & m_context;
	};

	// Each test starts with the engine, chain and category table installed, and ends with the exit
	// chain.
	class LootCategoryTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			LootCategoryTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Writes the category file in the chosen form and runs chain entry 0, the table's only
		// entry (see the entry names test).
		void load(DataFileBuilder const & tree, bool const iff = true)
		{
			m_kit.writeFile(LootCategoryTable::cms_fileName, iff ? tree.toIff() : tree.toXml());
			ProjectInitializeChain::runEntry(0);
		}

		// The warnings of checking each category under the context "dungeon/crypt.dng".
		std::vector<std::string> check(std::vector<char const *> const & categories)
		{
			for (char const * const category : categories)
				LootCategoryTable::validate(CrcString(category), CrcString("dungeon/crypt.dng"));
			return m_errors.takeWarnings();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};

	// Adds the property template and a table of "trash" and "boss", so the object templates below
	// can name known and unknown categories.
	class LootCategoryPropertyTest : public LootCategoryTableTest
	{
	protected:
		void SetUp() override
		{
			LootCategoryTableTest::SetUp();
			LootCategoryPropertyTemplate::install();
			load(categoryTable({"trash", "boss"}));
		}

		// An object template whose property form holds one "LCAT" form per category.
		std::string writeObjectTemplate(std::vector<std::string> const & categories, char const * const version = "0000")
		{
			// "OBJT"/"0003"/"PROP", then one "LCAT" form per category, each with a version chunk
			// and one string.
			DataFileBuilder tree;
			tree.form("OBJT").form("0003").form("PROP");
			for (std::string const & category : categories)
				tree.form("LCAT").chunk(version).str(category, "category").end().end();
			tree.end().end().end();
			// Numbered names, so each call writes a separate template file.
			std::string const name = "object/looted" + std::to_string(++m_files) + ".obt";
			m_kit.writeFile(name, tree.toIff());
			return name;
		}

		static std::string category(Object & object)
		{
			// "<nobody>" is the fallback the query returns when nothing on the object answers it.
			return GetLootCategoryQuery::query(object, CrcString("<nobody>")).getStdString();
		}

		int m_files = 0;
	};
}

using namespace LootCategoryTableTestNamespace;

TEST_F(LootCategoryTableTest, namesStayInFileOrderAndOnlyExactNamesPass)
{
	for (bool const iff : {true, false})
	{
		SCOPED_TRACE(iff ? "iff" : "xml");
		// The duplicate "trash" is kept, so the table holds file order and does not remove
		// repeats.
		load(categoryTable({"trash", "boss", "trash"}), iff);
		EXPECT_EQ(texts(LootCategoryTable::getCategories()), (std::vector<std::string>{"trash", "boss", "trash"}));
		// The empty name passes even though the file does not list it.
		EXPECT_TRUE(check({"trash", "boss", ""}).empty());
		// Matching is exact: "Boss" fails although "boss" is listed.
		EXPECT_EQ(check({"Boss", "chest"}), (std::vector<std::string>{"'dungeon/crypt.dng' specifies unknown loot category: 'Boss'",
			"'dungeon/crypt.dng' specifies unknown loot category: 'chest'"}));
	}
}

TEST_F(LootCategoryTableTest, withoutNamesEveryCategoryButTheEmptyOneWarns)
{
	// Before the chain has run, then with an empty chunk.
	for (int const pass : {0, 1})
	{
		SCOPED_TRACE(pass);
		// Pass 0 checks the table before any load; pass 1 checks it after loading an empty chunk.
		if (pass == 1)
			load(categoryTable({}));
		EXPECT_TRUE(LootCategoryTable::getCategories().empty());
		EXPECT_EQ(check({"", "boss"}), (std::vector<std::string>{"'dungeon/crypt.dng' specifies unknown loot category: 'boss'"}));
	}
}

TEST_F(LootCategoryTableTest, eachRunOfTheChainReplacesTheNamesUnderTheSameContext)
{
	// The table adds exactly one chain entry, which is why entry 0 loads it.
	EXPECT_EQ(ProjectInitializeChain::getEntryNames(), (std::vector<std::string>{"LootCategoryTable"}));
	LocalEventContext * const context = LootCategoryTable::getLocalEventContext();
	ASSERT_TRUE(context);
	ChangeCounter changes(*context);
	// Each load raises one change event, and the context pointer stays the same across reloads.
	load(categoryTable({"trash", "boss"}));
	EXPECT_EQ(changes.count, 1);
	load(categoryTable({"chest"}));
	EXPECT_EQ(changes.count, 2);
	EXPECT_EQ(LootCategoryTable::getLocalEventContext(), context);
	EXPECT_EQ(texts(LootCategoryTable::getCategories()), (std::vector<std::string>{"chest"}));
}

TEST_F(LootCategoryTableTest, theExitChainEmptiesTheTableAndDropsItsContext)
{
	load(categoryTable({"trash"}));
	ExitChain::run();
	EXPECT_FALSE(LootCategoryTable::getLocalEventContext());
	// The exit chain drops the context and empties the names.
	EXPECT_TRUE(LootCategoryTable::getCategories().empty());
}

TEST_F(LootCategoryTableTest, aMissingFileOrAnotherVersionIsFatal)
{
	m_kit.removeFile(LootCategoryTable::cms_fileName);
	// A missing file is fatal and the message names it; version "0001" is fatal as well.
	EXPECT_FATAL(ProjectInitializeChain::runEntry(0), "system/lootcategory_table.xml");
	EXPECT_FATAL(load(categoryTable({"trash"}, "0001")), "[system/lootcategory_table.xml] unknown version tag 0001, path=[");
}

TEST_F(LootCategoryPropertyTest, anObjectAnswersItsCategoryWhileThePropertyLives)
{
	std::string const name = writeObjectTemplate({"boss"});
	std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString(name.c_str()));
	std::shared_ptr<Object> const object = objectTemplate->createObject();
	EXPECT_EQ(category(*object), "boss");
	std::shared_ptr<Property> property = object->getProperty(LootCategoryProperty::getPropertyClassId());
	ASSERT_TRUE(property);
	EXPECT_STREQ(property->getPropertyName(), "LootCategoryProperty");
	EXPECT_STREQ(property->getPropertyTemplate()->getClassName(), "LootCategoryPropertyTemplate");
	EXPECT_EQ(property->getPropertyTemplate()->getTag(), makeTag("LCAT"));
	// needsAlter is false, so the property asks for no per-frame alter.
	EXPECT_FALSE(property->needsAlter());

	// After removal the test holds the only reference, so the reset destroys the property. That
	// also removes its query subscription, and the query then returns the fallback.
	object->removeProperty(property);
	ASSERT_EQ(property.use_count(), 1);
	property.reset();
	EXPECT_FALSE(object->getProperty(LootCategoryProperty::getPropertyClassId()));
	EXPECT_FALSE(GetLootCategoryQuery::get().hasSubscription(*object));
	EXPECT_EQ(category(*object), "<nobody>");
}

TEST_F(LootCategoryPropertyTest, validatingTheObjectTemplateChecksTheCategory)
{
	// Both a listed category and the empty one validate without a loot category warning.
	for (char const * const known : {"boss", ""})
	{
		std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString(writeObjectTemplate({known}).c_str()));
		// Clears the warnings from fetching, so only validate's warnings are counted.
		m_errors.clear();
		objectTemplate->validate();
		EXPECT_EQ(m_errors.countWarningsContaining("loot category"), 0u) << known;
	}
	std::string const name = writeObjectTemplate({"Boss"});
	std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString(name.c_str()));
	m_errors.clear();
	objectTemplate->validate();
	EXPECT_EQ(m_errors.countWarningsContaining("loot category"), 1u);
	// The warning names the object template file as its context.
	EXPECT_TRUE(m_errors.hasWarningContaining("'" + name + "' specifies unknown loot category: 'Boss'"));
}

// A second answerer of the query on one object would be fatal.
TEST_F(LootCategoryPropertyTest, aSecondCategoryOnOneObjectIsLeftOutWithAWarning)
{
	std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString(writeObjectTemplate({"boss", "trash"}).c_str()));
	// Throws away the warnings from fetching, so the check below sees only those from
	// createObject.
	m_errors.takeWarnings();
	std::shared_ptr<Object> const object = objectTemplate->createObject();
	// The first "LCAT" form is added and answers the query; the second is skipped with a warning.
	EXPECT_EQ(category(*object), "boss");
	EXPECT_TRUE(m_errors.hasWarningContaining("the object already has a loot category; 'trash' is not added"));
}

TEST_F(LootCategoryPropertyTest, aTemplateOfAnotherVersionIsFatal)
{
	std::string const name = writeObjectTemplate({"boss"}, "0001");
	// An "LCAT" property chunk of version "0001" is fatal when the template is fetched.
	EXPECT_FATAL(ObjectTemplateList::fetch(CrcString(name.c_str())), "unknown version tag 0001, path=[");
}
