#include "testSupport/TestDataKit.h"

#include <filesystem>

namespace TestDataKitNamespace
{
	std::vector<TestDataKit::DefaultFile> & getAddedDefaultFiles()
	{
		static std::vector<TestDataKit::DefaultFile> files;
		return files;
	}

	// The starter data kit as the build wrote it (writeStarterDataKit, from the same table),
	// or empty where there is none.
	std::string getWrittenStarterDataKit()
	{
#ifdef QM_WRITTEN_STARTER_DATA_KIT
		std::error_code error;
		if (std::filesystem::is_directory(QM_WRITTEN_STARTER_DATA_KIT, error))
			return QM_WRITTEN_STARTER_DATA_KIT;
#endif
		return std::string();
	}

	bool copyFile(std::filesystem::path const & from, std::filesystem::path const & to)
	{
		std::error_code error;
		std::filesystem::create_directories(to.parent_path(), error);
		return !error && std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error) && !error;
	}
}

using namespace TestDataKitNamespace;

char const * const TestDataKit::cms_searchPathKey = "searchPath0";

TestDataKit::TestDataKit() :
	m_directory(),
	m_configuration()
{
	// Each starter file is copied from the kit the build wrote where it can be: making the
	// files again (an RSA key among them) would cost every test process a fifth of a second.
	std::string const written = getWrittenStarterDataKit();
	for (DefaultFile const & file : StarterDataKit::getFiles())
		if (written.empty() || !copyFile(std::filesystem::path(written) / file.fileName, m_directory / file.fileName))
			writeFile(file.fileName, file.contents());
	for (DefaultFile const & file : getAddedDefaultFiles())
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
