/*
 * Makes a uniquely named directory under the system's temporary directory and removes it with its
 * contents on destruction. Every live path is also kept in a process-wide list, so that
 * removeAllLive can clear directories whose destructors never run.
 */
#include "testSupport/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace TemporaryDirectoryNamespace
{
	// Never destroyed, so a directory that outlives static destruction can still leave it.
	std::vector<std::string> & getLivePaths()
	{
		// The vector is allocated and never freed, so it still exists when destructors run late in
		// static destruction.
		static std::vector<std::string> * const paths = new std::vector<std::string>;
		return *paths;
	}
}

using namespace TemporaryDirectoryNamespace;

TemporaryDirectory::TemporaryDirectory()
{
	std::string pattern = (std::filesystem::temp_directory_path() / "quillmarch-test-XXXXXX").string();
	// mkdtemp replaces the trailing XXXXXX in the buffer itself, so it needs the string's writable
	// data.
	if (!mkdtemp(pattern.data()))
		throw std::runtime_error("mkdtemp failed");
	m_path = pattern;
	getLivePaths().push_back(m_path);
}

TemporaryDirectory::~TemporaryDirectory()
{
	std::error_code ignored;
	// Removal errors are ignored.
	std::filesystem::remove_all(m_path, ignored);
	std::vector<std::string> & paths = getLivePaths();
	// Drops every entry equal to this path from the live list.
	std::erase(paths, m_path);
}

void TemporaryDirectory::removeAllLive()
{
	std::error_code ignored;
	// The paths stay in the list.
	for (std::string const & path : getLivePaths())
		std::filesystem::remove_all(path, ignored);
}

std::string TemporaryDirectory::operator/(std::string const & name) const
{
	// Joins the two parts with "/" without normalizing, so a name that starts with "/" gives a
	// double slash.
	return m_path + "/" + name;
}

std::string TemporaryDirectory::writeFile(std::string const & name, std::string const & contents) const
{
	std::filesystem::path const path = std::filesystem::path(m_path) / name;
	// Can throw if the parent directories cannot be made.
	std::filesystem::create_directories(path.parent_path());
	std::ofstream out(path, std::ios::binary);
	out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
	return path.string();
}

std::string readWholeFile(std::string const & path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream contents;
	// When the file did not open, nothing is streamed and the result is empty.
	contents << in.rdbuf();
	return contents.str();
}
