#ifndef INCLUDED_SkeletonTemplateList_H
#define INCLUDED_SkeletonTemplateList_H

#include "shared/data/Tag.h"

#include <memory>

class CrcString;
class DataFileReadInterface;
class SkeletonTemplate;

// Fetches skeleton templates (".skt") by file name, cached, made by the kind bound to the
// file's first tag ("SKEL", bound by SkeletonTemplate::install). A missing file gives the
// default, "skeleton/defaultskeleton.skt", under the asked name with a warning; the default
// file must exist. Fatal "not installed" before install.
class SkeletonTemplateList
{
public:
	typedef std::shared_ptr<SkeletonTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	static char const * const cms_defaultFileName;

	// The exit chain removes the list under its name.
	static void install();
	static bool isInstalled();
	static CrcString const & getDefaultFileName();

	static void assignBinding(Tag tag, CreateFunction createFunction);
	static void removeBinding(Tag tag);

	static std::shared_ptr<SkeletonTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
