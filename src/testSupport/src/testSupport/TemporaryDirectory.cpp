#include "testSupport/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TemporaryDirectory::TemporaryDirectory()
{
	std::string pattern = (std::filesystem::temp_directory_path() / "quillmarch-test-XXXXXX").string();
	if (!mkdtemp(pattern.data()))
		throw std::runtime_error("mkdtemp failed");
	m_path = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
	std::error_code ignored;
	std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryDirectory::operator/(std::string const & name) const
{
	return m_path + "/" + name;
}

std::string TemporaryDirectory::writeFile(std::string const & name, std::string const & contents) const
{
	std::filesystem::path const path = std::filesystem::path(m_path) / name;
	std::filesystem::create_directories(path.parent_path());
	std::ofstream out(path, std::ios::binary);
	out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
	return path.string();
}

std::string readWholeFile(std::string const & path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream contents;
	contents << in.rdbuf();
	return contents.str();
}
