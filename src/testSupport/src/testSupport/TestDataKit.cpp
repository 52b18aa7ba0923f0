#include "testSupport/TestDataKit.h"

#include <filesystem>

namespace TestDataKitNamespace
{
	std::vector<TestDataKit::DefaultFile> & getAddedDefaultFiles()
	{
		static std::vector<TestDataKit::DefaultFile> files;
		return files;
	}
}

using namespace TestDataKitNamespace;

char const * const TestDataKit::cms_searchPathKey = "searchPath0";

TestDataKit::TestDataKit() :
	m_directory(),
	m_configuration()
{
	for (DefaultFile const & file : getDefaultFiles())
		writeFile(file.fileName, file.contents());
}

TestDataKit::~TestDataKit() = default;

std::string const & TestDataKit::getPath() const
{
	return m_directory.getPath();
}

std::string TestDataKit::writeFile(std::string const & fileName, std::string const & contents) const
{
	return m_directory.writeFile(fileName, contents);
}

bool TestDataKit::removeFile(std::string const & fileName) const
{
	std::error_code ignored;
	return std::filesystem::remove(m_directory / fileName, ignored);
}

std::string TestDataKit::makeConfiguration(std::string const & extraConfiguration) const
{
	return std::string("[SharedEngine/FileSystem]\n") + cms_searchPathKey + "=" + m_directory.getPath() + "\n" + extraConfiguration;
}

void TestDataKit::installEngine(SetupSharedEngine::Data data, std::string const & extraConfiguration)
{
	m_configuration = makeConfiguration(extraConfiguration);
	data.configurationText = m_configuration.c_str();
	SetupSharedEngine::install(data);
}

std::vector<TestDataKit::DefaultFile> TestDataKit::getDefaultFiles()
{
	std::vector<DefaultFile> files = StarterDataKit::getFiles();
	std::vector<DefaultFile> const & added = getAddedDefaultFiles();
	files.insert(files.end(), added.begin(), added.end());
	return files;
}

void TestDataKit::addDefaultFile(char const * const fileName, ContentsFunction const contents)
{
	getAddedDefaultFiles().push_back(DefaultFile{fileName, contents});
}
