/*
 * Implements the fixture and the TextResource kind used by the list tests. A TextResource reads
 * its whole file when constructed and, for each "fetch NAME" line, fetches NAME through the static
 * ms_list, so nested loads run inside the outer object's constructor and ms_list must be set by
 * makeList before any fetch. SetUp registers the default file once per process and gives each test
 * a fresh data kit and a zeroed construction count; TearDown drops the list before removing the
 * engine.
 */
#include "ResourceListTestSupport.h"

#include "shared/core/StringUtilities.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

using namespace ResourceListTestNamespace;

FileResourceList<TextResource> * TextResource::ms_list = nullptr;
int TextResource::ms_constructed = 0;

TextResource::TextResource(CrcString const & fileName) :
	FileResource(fileName)
{
	++ms_constructed;
	// Loading inside the constructor means nested fetches run before this object is fully built.
	load();
}

TextResource::~TextResource() = default;

void TextResource::reload()
{
	// Clearing first makes reload replace the text and children rather than append to them; the
	// old children are released here.
	m_text.clear();
	m_children.clear();
	load();
}

void TextResource::load()
{
	// Reads getFileName, not getName, so a resource fetched under a missing name reads the default
	// file.
	std::shared_ptr<File> const file = FileSystem::open(getFileName());
	FileContents const contents = file->readEntireFileAndClose();
	m_text.assign(reinterpret_cast<char const *>(contents.data.get()), static_cast<size_t>(contents.length));

	std::vector<std::string> lines;
	StringUtilities::split(m_text, "\n", lines);
	for (std::string const & line : lines)
		if (line.compare(0, 6, "fetch ") == 0)
			m_children.push_back(ms_list->fetch(CrcString(line.substr(6))));
}

char const * const ResourceListTest::cms_defaultFileName = "text/default.txt";
char const * const ResourceListTest::cms_defaultText = "default text";

namespace ResourceListTestNamespace
{
	std::string makeDefaultText()
	{
		return ResourceListTest::cms_defaultText;
	}
}

void ResourceListTest::SetUp()
{
	// The default file registration persists across tests, so it is added only on the first SetUp.
	static bool registered = false;
	if (!registered)
	{
		TestDataKit::addDefaultFile(cms_defaultFileName, &makeDefaultText);
		registered = true;
	}
	m_kit = std::make_unique<TestDataKit>();
	TextResource::ms_constructed = 0;
}

void ResourceListTest::TearDown()
{
	m_list.reset();
	TextResource::ms_list = nullptr;
	// Tests that already removed the engine themselves skip the second removal.
	if (SetupSharedEngine::isInstalled())
		SetupSharedEngine::remove();
	ExitChain::run();
}

void ResourceListTest::install(std::string const & extraConfiguration, bool const allowResourceFetch)
{
	SetupSharedEngine::Data data;
	data.allowResourceFetch = allowResourceFetch;
	m_kit->installEngine(data, extraConfiguration);
	// Clears what installation reported, so tests count only their own warnings.
	m_errors.clear();
}

void ResourceListTest::makeList(char const * const defaultFileName, bool const warnWhenNoDefault)
{
	// "TextResourceList" is the name that warnings and per-list debug flags carry.
	m_list = std::make_shared<FileResourceList<TextResource>>("TextResourceList", CrcString(defaultFileName), warnWhenNoDefault);
	TextResource::ms_list = m_list.get();
}

std::shared_ptr<TextResource const> ResourceListTest::fetch(char const * const name)
{
	return m_list->fetch(CrcString(name));
}

int ResourceListTest::countWarningsContaining(std::string const & text) const
{
	int count = 0;
	for (std::string const & warning : m_errors.warnings())
		if (warning.find(text) != std::string::npos)
			++count;
	return count;
}
