#ifndef INCLUDED_SoundTemplateList_H
#define INCLUDED_SoundTemplateList_H

#include "shared/data/Tag.h"

#include <memory>

class CrcString;
class DataFileReadInterface;
class SoundTemplate;

// Hands out sound templates by file name, one object per name while anybody holds it; a
// missing file gives "sound/defaultsound.snd" with the list's warning.
class SoundTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// The ExitChain removes the list under "SoundTemplateList".
	static void install();
	static bool isInstalled();
	// Fatal "not installed" before install.
	static std::shared_ptr<SoundTemplate const> fetch(CrcString const & fileName);

private:
	friend class SoundTemplate;
	typedef std::shared_ptr<SoundTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	static void remove();
	// The kinds bind their forms' tags (SoundTemplate::install).
	static void assignBinding(Tag tag, CreateFunction createFunction);
	static void removeBinding(Tag tag);
};

#endif
