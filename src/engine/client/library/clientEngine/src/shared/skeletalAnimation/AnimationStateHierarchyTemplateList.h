#ifndef INCLUDED_AnimationStateHierarchyTemplateList_H
#define INCLUDED_AnimationStateHierarchyTemplateList_H

#include "shared/data/Tag.h"

#include <memory>

class AnimationStateHierarchyTemplate;
class CrcString;
class DataFileReadInterface;

// Fetches animation state hierarchy templates (".ash") by file name, cached, made by the kind
// bound to the file's first tag ("ASH "). A missing file gives the default,
// "animationstatehierarchy/defaultash.ash", with the list's warning; the default file must
// exist. Fatal "not installed" before install.
class AnimationStateHierarchyTemplateList
{
public:
	typedef std::shared_ptr<AnimationStateHierarchyTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	static char const * const cms_defaultFileName;

	// The exit chain removes the list under its name; the kind binds its tag after this.
	static void install();
	static void assignBinding(Tag tag, CreateFunction createFunction);
	static void removeBinding(Tag tag);
	static std::shared_ptr<AnimationStateHierarchyTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
