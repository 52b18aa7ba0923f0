/*
 * Checks a resource list that makes shared resources from data files and caches them by file name.
 * The tag of the file's first form selects a bound create function, and IFF and XML files are
 * handled alike. A missing file is made from the default file but keeps the requested name.
 * Unbound tags and unreadable files are fatal, as are duplicate, null or absent bindings. Fetching
 * from an open reader builds an uncached embedded resource, and an empty creation is passed on
 * without caching. A factory list calls its one function with the name instead of reading the
 * file.
 */
#include "ResourceListTestSupport.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/resource/DataFileResourceList.h"
#include "shared/resource/FactoryFileResourceList.h"
#include "shared/resource/ResourceList.h"

#include "testSupport/DataFileBuilder.h"

#include <string>

using namespace ResourceListTestNamespace;

namespace DataFileResourceListTestNamespace
{
	// A family of two kinds stored as data files: form "NUMB" holds one int32, form "WORD"
	// one string.
	class Value : public FileResource
	{
	public:
		Value(CrcString const & fileName, std::string const & text) : FileResource(fileName), m_text(text) {}
		std::string const & getText() const { return m_text; }

	private:
		std::string m_text;
	};

	// Records the file name AutoFetch reports while a create function runs.
	std::string ms_currentFileDuringCreate;
	// Counts create calls; SetUp resets it for each test.
	int ms_creations = 0;

	// Enters the NUMB form and DATA chunk, reads one int32, then exits in reverse order so the
	// reader ends balanced.
	std::shared_ptr<Value> createNumber(CrcString const & fileName, DataFileReadInterface & reader)
	{
		++ms_creations;
		ms_currentFileDuringCreate = ResourceList::AutoFetch::getCurrentFileName().getStdString();
		reader.enterForm(makeTag("NUMB"));
		reader.enterChunk(makeTag("DATA"));
		int32 const value = reader.readInt32();
		reader.exitChunk();
		reader.exitForm();
		return std::make_shared<Value>(fileName, "number " + std::to_string(value));
	}

	std::shared_ptr<Value> createWord(CrcString const & fileName, DataFileReadInterface & reader)
	{
		++ms_creations;
		reader.enterForm(makeTag("WORD"));
		reader.enterChunk(makeTag("DATA"));
		std::string word;
		reader.readString(word);
		reader.exitChunk();
		reader.exitForm();
		return std::make_shared<Value>(fileName, "word " + word);
	}

	// Refuses to make anything: the list passes the empty pointer on and caches nothing.
	std::shared_ptr<Value> createNothing(CrcString const &, DataFileReadInterface &)
	{
		// The call is counted even though nothing is made, which shows the list asks again on each
		// fetch.
		++ms_creations;
		return std::shared_ptr<Value>();
	}

	std::shared_ptr<Value> createFromName(CrcString const & fileName)
	{
		++ms_creations;
		return std::make_shared<Value>(fileName, "made from " + fileName.getStdString());
	}

	std::shared_ptr<Value> createNone(CrcString const &)
	{
		return std::shared_ptr<Value>();
	}

	// numberFile writes IFF and wordFile writes XML, so one fetch path is exercised in both
	// encodings.
	std::string numberFile(int32 const value)
	{
		DataFileBuilder tree;
		tree.form("NUMB").chunk("DATA").i32(value, "value").end().end();
		return tree.toIff();
	}

	std::string wordFile(std::string const & word)
	{
		DataFileBuilder tree;
		tree.form("WORD").chunk("DATA").str(word, "word").end().end();
		return tree.toXml();
	}

	class DataFileResourceListTest : public ResourceListTest
	{
	protected:
		void SetUp() override
		{
			ResourceListTest::SetUp();
			ms_creations = 0;
			// The default file is written before the list is built, so missing files have
			// something to fall back to.
			m_kit->writeFile("value/default.iff", numberFile(-1));
			install();
			m_values = std::make_shared<DataFileResourceList<Value>>("ValueList", CrcString("value/default.iff"), true);
			m_values->assignBinding(makeTag("NUMB"), createNumber);
			m_values->assignBinding(makeTag("WORD"), createWord);
		}

		void TearDown() override
		{
			// The list is released before the base teardown.
			m_values.reset();
			ResourceListTest::TearDown();
		}

		std::shared_ptr<Value const> fetchValue(char const * const name)
		{
			return m_values->fetch(CrcString(name));
		}

		std::shared_ptr<DataFileResourceList<Value>> m_values;
	};
}

using namespace DataFileResourceListTestNamespace;

TEST_F(DataFileResourceListTest, theFirstFormPicksTheCreateFunctionInEveryEncoding)
{
	m_kit->writeFile("value/seven.iff", numberFile(7));
	m_kit->writeFile("value/hello.xml", wordFile("hello"));

	std::shared_ptr<Value const> const seven = fetchValue("value/seven.iff");
	EXPECT_EQ(seven->getText(), "number 7");
	EXPECT_EQ(ms_currentFileDuringCreate, "value/seven.iff");
	EXPECT_EQ(fetchValue("value/hello.xml")->getText(), "word hello");
	// The second fetch returns the cached object without another creation, which keeps the count
	// at 2.
	EXPECT_EQ(fetchValue("value/seven.iff").get(), seven.get());
	EXPECT_EQ(ms_creations, 2);

	std::shared_ptr<Value const> const missing = fetchValue("value/missing.iff");
	// Contents come from the default file's -1, but the resource keeps the requested name.
	EXPECT_EQ(missing->getText(), "number -1");
	EXPECT_EQ(missing->getName(), CrcString("value/missing.iff"));
	EXPECT_EQ(countWarningsContaining("ValueList::fetch: file resource <null> specifies file resource value/missing.iff which does not exist, fetching default file resource value/default.iff"), 1);
}

TEST_F(DataFileResourceListTest, filesTheListCannotReadAreFatal)
{
	DataFileBuilder unbound;
	unbound.form("ODDX").chunk("DATA").i32(1).end().end();
	m_kit->writeFile("value/odd.iff", unbound.toIff2());
	// A valid file whose first form tag has no binding is fatal.
	EXPECT_FATAL(fetchValue("value/odd.iff"), "ValueList: found file value/odd.iff with unknown tag binding ODDX");

	m_kit->writeFile("value/text.iff", "plain words, no data file");
	EXPECT_FATAL(fetchValue("value/text.iff"), "ValueList::fetch: file resource value/text.iff exists but has an invalid format!");
	m_kit->writeFile("value/tiny.iff", "FOR");
	// A file too short to hold a form header fails the same format check as plain text.
	EXPECT_FATAL(fetchValue("value/tiny.iff"), "ValueList::fetch: file resource value/tiny.iff exists but has an invalid format!");
	// The fatal paths leave the AutoFetch depth at 0 and never reach a create function.
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);
	EXPECT_EQ(ms_creations, 0);
}

TEST_F(DataFileResourceListTest, anEmbeddedFormIsMadeUnderItsFilesNameAndNeverCached)
{
	DataFileBuilder outer;
	outer.form("OUTR").form("WORD").chunk("DATA").str("inside").end().end().end();
	std::string const bytes = outer.toIff();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("value/outer.iff", bytes.data(), static_cast<int32>(bytes.size()));
	reader->enterForm(makeTag("OUTR"));
	// The reader's current form, WORD, picks the binding, and the result is named after the
	// reader's file with an embedded suffix.
	std::shared_ptr<Value const> const embedded = m_values->fetch(*reader);
	reader->exitForm();
	EXPECT_EQ(embedded->getText(), "word inside");
	EXPECT_EQ(embedded->getName().getStdString(), "value/outer.iff <embedded from>");
	// Embedded resources are not added to the cache.
	EXPECT_EQ(m_values->getNumberOfCachedResources(), 0);

	DataFileBuilder unbound;
	unbound.form("ODDX").end();
	std::string const odd = unbound.toIff();
	EXPECT_FATAL(m_values->fetch(*DataFileReadInterface::openFromMemory("value/odd.iff", odd.data(), static_cast<int32>(odd.size()))), "ValueList: found file value/odd.iff with unknown tag binding ODDX");
}

TEST_F(DataFileResourceListTest, anEmptyCreationIsPassedOnAndNotCached)
{
	m_values->removeBinding(makeTag("NUMB"));
	m_values->assignBinding(makeTag("NUMB"), createNothing);
	m_kit->writeFile("value/seven.iff", numberFile(7));

	// Both fetches call the create function, and the empty result is returned as is and never
	// cached.
	EXPECT_EQ(fetchValue("value/seven.iff"), nullptr);
	EXPECT_EQ(fetchValue("value/seven.iff"), nullptr);
	EXPECT_EQ(ms_creations, 2);
	EXPECT_EQ(m_values->getNumberOfCachedResources(), 0);
}

TEST_F(DataFileResourceListTest, bindingRules)
{
	EXPECT_TRUE(m_values->isBound(makeTag("NUMB")));
	// Rebinding a tag that is already bound is fatal, so a replacement must first remove the old
	// binding.
	EXPECT_FATAL(m_values->assignBinding(makeTag("NUMB"), createWord), "ValueList: Tag NUMB is already bound");
	EXPECT_FATAL(m_values->assignBinding(makeTag("ZERO"), nullptr), "createFunction is null");
	EXPECT_FATAL(m_values->removeBinding(makeTag("NONE")), "ValueList: Tag NONE is not bound");
	m_values->removeBinding(makeTag("WORD"));
	EXPECT_FALSE(m_values->isBound(makeTag("WORD")));
}

TEST_F(DataFileResourceListTest, aFactoryListCallsItsOneCreateFunction)
{
	FactoryFileResourceList<Value> factory("FactoryValueList", createFromName, CrcString("value/default.iff"), false);
	m_kit->writeFile("value/seven.iff", numberFile(7));

	// The factory ignores the file's contents and builds from the name alone.
	std::shared_ptr<Value const> const seven = factory.fetch(CrcString("value/seven.iff"));
	EXPECT_EQ(seven->getText(), "made from value/seven.iff");
	EXPECT_EQ(factory.fetch(CrcString("value/seven.iff")).get(), seven.get());
	std::shared_ptr<Value const> const missing = factory.fetch(CrcString("value/missing.iff"));
	EXPECT_EQ(missing->getText(), "made from value/default.iff");
	EXPECT_EQ(missing->getName(), CrcString("value/missing.iff"));
	// Two calls: one for the cached seven, one for the default behind the missing name.
	EXPECT_EQ(ms_creations, 2);

	FactoryFileResourceList<Value> broken("BrokenValueList", createNone, CrcString(), false);
	// A factory whose function returns nothing is fatal at fetch, and a null function is fatal at
	// construction.
	EXPECT_FATAL(broken.fetch(CrcString("value/seven.iff")), "BrokenValueList::fetch: the create function made no resource from value/seven.iff");
	EXPECT_FATAL(FactoryFileResourceList<Value>("NullValueList", nullptr, CrcString(), false), "createFunction is null");
}
