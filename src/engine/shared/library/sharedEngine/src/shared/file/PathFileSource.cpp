/*
 * Lists the file names below a root once, at construction, by a depth-first walk with
 * DirectoryIterator. It keeps either the full path built from the root or the path relative to it.
 * When recursive, directories are descended into rather than listed, to at most 64 levels;
 * otherwise directories are listed like files. A directory that cannot be opened adds nothing.
 */
#include "shared/file/PathFileSource.h"

#include "shared/core/ErrorReporter.h"
#include "shared/file/DirectoryIterator.h"

#include <cstring>

namespace PathFileSourceNamespace
{
	// Links are not followed, so only a real directory tree this deep could reach the bound.
	int const cms_maximumPathDepth = 64;
}

using namespace PathFileSourceNamespace;

PathFileSource::PathFileSource(bool const relativeNames, char const * const root, bool const recursive) :
	m_relativeNames(relativeNames),
	m_recursive(recursive),
	m_names()
{
	walk(root ? root : "", std::string(), 0);
}

void PathFileSource::walk(std::string const & fullPrefix, std::string const & relativePrefix, int const depth)
{
	DirectoryIterator iterator;
	if (!iterator.open(fullPrefix.c_str()))
		return;
	// The name is read before next is called, so the loop takes open to have placed the iterator
	// on the first entry.
	do
	{
		char const * const name = iterator.getName();
		if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
			continue;
		std::string const full = fullPrefix + "/" + name;
		std::string const relative = relativePrefix.empty() ? std::string(name) : relativePrefix + "/" + name;
		// Without recursion, a directory's own name is listed like a file's.
		if (m_recursive && iterator.isDirectory())
		{
			if (depth < cms_maximumPathDepth)
				walk(full, relative, depth + 1);
			else
				WARNING(true, ("PathFileSource: %s nests deeper than %d directories, not listed", full.c_str(), cms_maximumPathDepth));
		}
		else
			m_names.push_back(m_relativeNames ? relative : full);
	} while (iterator.next());
}

int32 PathFileSource::getNumberOfFiles() const
{
	return static_cast<int32>(m_names.size());
}

std::string const & PathFileSource::getFileName(int32 const index) const
{
	FATAL(index < 0 || index >= static_cast<int32>(m_names.size()), ("PathFileSource::getFileName: index %d out of range, 0..%d", index, static_cast<int>(m_names.size())));
	return m_names[static_cast<size_t>(index)];
}
