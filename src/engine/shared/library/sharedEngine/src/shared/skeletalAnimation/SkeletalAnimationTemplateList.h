#ifndef INCLUDED_SkeletalAnimationTemplateList_H
#define INCLUDED_SkeletalAnimationTemplateList_H

#include "shared/data/Tag.h"

#include <memory>

class CrcString;
class DataFileReadInterface;
class SkeletalAnimationTemplate;

// Fetches skeletal animation templates (".ans") by file name, cached, made by the kind bound
// to the file's first tag ("KANI" for keyframe animations). A missing file gives the default,
// "animation/defaultanimation.ans", under the asked name with a warning; the default file
// must exist. Fatal "not installed" before install.
class SkeletalAnimationTemplateList
{
public:
	typedef std::shared_ptr<SkeletalAnimationTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	static char const * const cms_defaultFileName;

	// The exit chain removes the list under its name; the kinds bind their tags after this.
	static void install();
	static bool isInstalled();
	// Blends compare names with it: a blend with the default animation takes no blend time.
	static CrcString const & getDefaultFileName();

	static void assignBinding(Tag tag, CreateFunction createFunction);
	static void removeBinding(Tag tag);

	static std::shared_ptr<SkeletalAnimationTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
