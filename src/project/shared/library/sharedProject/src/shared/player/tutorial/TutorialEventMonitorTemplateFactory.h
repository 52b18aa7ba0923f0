#ifndef INCLUDED_TutorialEventMonitorTemplateFactory_H
#define INCLUDED_TutorialEventMonitorTemplateFactory_H

#include "shared/data/Tag.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CrcString;
class DataFileReadInterface;
class TutorialEventMonitorTemplate;

// Makes tutorial event monitor templates from data files by the tag of their form, and for
// the editor by tag; keeps the kinds' display names sorted by text (the choices of the
// editor's "Event Type") and maps each to its tag. The kinds register at the client's set-up,
// after the game library's set-up installed the factory. Using it before then is fatal, and
// so are a tag bound twice, a tag unbound that is not bound and a form of a tag no kind
// registered.
class TutorialEventMonitorTemplateFactory
{
public:
	typedef std::shared_ptr<TutorialEventMonitorTemplate const> (*DefaultCreateFunction)();
	typedef std::shared_ptr<TutorialEventMonitorTemplate const> (*FileCreateFunction)(DataFileReadInterface & reader);

	// Puts remove on the ExitChain under "TutorialEventMonitorTemplateFactory".
	static void install();
	static void remove();
	static bool isInstalled();

	static void registerTemplate(Tag tag, std::string const & name, DefaultCreateFunction defaultCreate, FileCreateFunction fileCreate);
	static void unregisterTemplate(Tag tag, std::string const & name);

	// The kind of the form at the reader's position.
	static std::shared_ptr<TutorialEventMonitorTemplate const> create(DataFileReadInterface & reader);
	// The kind of the tag with its defaults; empty for a tag no kind registered.
	static std::shared_ptr<TutorialEventMonitorTemplate const> createByTag(Tag tag);

	static std::vector<CrcString> const & getNames();
	static std::map<std::string, Tag> const & getNameToTag();
};

#endif
