/*
 * Keeps the process-wide registry of property template kinds, keyed by tag. Each binding goes to
 * three places: the resource list, which reads templates fetched by file name; the generic
 * factory, which makes a default template by tag; and a map of create functions for templates
 * embedded in another file's data. install creates the state and binds the DFLT and NAME kinds;
 * every other call needs the state and stops otherwise. The class-name maps list the visible kinds
 * and turn a name back into a tag.
 */
#include "shared/property/PropertyTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/GenericFactory.h"
#include "shared/file/FileSystem.h"
#include "shared/property/DefaultPropertyTemplate.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/resource/DataFileResourceList.h"

namespace PropertyTemplateListNamespace
{
	char const * const cms_propertyTemplateListName = "PropertyTemplateList";
	Tag const cms_nameTag = makeTag("NAME");
	Tag const cms_dataTag = makeTag("DATA");

	// All list state lives in one object, so install and remove create and destroy it together.
	struct PropertyTemplateListState
	{
		PropertyTemplateListState() :
			resourceList(cms_propertyTemplateListName, CrcString(PropertyTemplateList::cms_defaultFileName), true),
			factory(cms_propertyTemplateListName, true)
		{
		}

		DataFileResourceList<PropertyTemplate> resourceList;
		GenericFactory<PropertyTemplate> factory;
		// Visible kinds, tag to class name, filled by assignBinding unless hidden is set.
		PropertyTemplateList::ClassNames classNames;
		// Kinds with their own default file, filled by assignExternalPropertyTemplateBinding
		// unless hidden is set.
		PropertyTemplateList::ClassNames externalClassNames;
		// The default file of each external kind; the file is checked to exist when the kind is
		// bound.
		std::map<Tag, CrcString> externalDefaultFileNames;
		// The resource list's creators again, for the templates embedded in other files.
		std::map<Tag, PropertyTemplateList::CreateFunction> createFunctions;
	};

	// A plain pointer: only the exit chain ends the list.
	PropertyTemplateListState * ms_propertyTemplateList = nullptr;

	// Every call that uses the state goes through here, so use before install or after remove
	// stops with a fatal error.
	PropertyTemplateListState & getPropertyTemplateList()
	{
		FATAL(!ms_propertyTemplateList, ("not installed"));
		return *ms_propertyTemplateList;
	}

	// Factory creator for kinds bound without a default creator: answers an empty pointer.
	std::shared_ptr<PropertyTemplate> createNoPropertyTemplate()
	{
		return std::shared_ptr<PropertyTemplate>();
	}

	// A reference to a template in a file of its own: form "NAME" holding chunk "DATA" with
	// the file name. Answers the template cached under that name, shared with its other users.
	std::shared_ptr<PropertyTemplate> createNamedPropertyTemplate(CrcString const &, DataFileReadInterface & reader)
	{
		CrcString name;
		reader.enterForm(cms_nameTag);
		reader.enterChunk(cms_dataTag);
		reader.readString(name);
		reader.exitChunk();
		reader.exitForm();
		// fetch answers a const template; the cast only fits the create-function signature and
		// shares the same object rather than copying it.
		return std::const_pointer_cast<PropertyTemplate>(PropertyTemplateList::fetch(name));
	}
}

using namespace PropertyTemplateListNamespace;

char const * const PropertyTemplateList::cms_defaultFileName = "property/defaultproperty.prp";

void PropertyTemplateList::install()
{
	// Installing twice is fatal, so the state is made at most once until remove runs.
	FATAL(ms_propertyTemplateList, ("PropertyTemplateList::install: already installed"));
	ms_propertyTemplateList = new PropertyTemplateListState;
	// Queues remove on the exit chain, so the state is freed at shutdown.
	ExitChain::add(PropertyTemplateList::remove, cms_propertyTemplateListName);

	// The two built-in kinds stay out of the class-name lists.
	assignBinding(DefaultPropertyTemplate::cms_tag, DefaultPropertyTemplateNamespace::ms_className, nullptr, DefaultPropertyTemplate::create, true);
	// With no default creator given, the factory binds createNoPropertyTemplate for both tags;
	// NAME forms resolve through createNamedPropertyTemplate to the named file.
	assignBinding(cms_nameTag, "NamedPropertyTemplate", nullptr, createNamedPropertyTemplate, true);
}

void PropertyTemplateList::remove()
{
	// A second call, or a call without install, does nothing.
	if (!ms_propertyTemplateList)
		return;
	// Bindings are undone before the state is deleted, because removeBinding needs the state to
	// exist.
	removeBinding(DefaultPropertyTemplate::cms_tag);
	removeBinding(cms_nameTag);
	delete ms_propertyTemplateList;
	ms_propertyTemplateList = nullptr;
}

bool PropertyTemplateList::isInstalled()
{
	return ms_propertyTemplateList != nullptr;
}

void PropertyTemplateList::assignBinding(Tag const tag, std::string const & className, DefaultCreateFunction const defaultCreate, CreateFunction const create, bool const hidden)
{
	PropertyTemplateListState & list = getPropertyTemplateList();
	// The same create function serves file fetches through the resource list and embedded fetches
	// through createFunctions. The factory gets the default creator, or createNoPropertyTemplate
	// when none is given.
	list.resourceList.assignBinding(tag, create);
	list.factory.bind(tag, defaultCreate ? defaultCreate : createNoPropertyTemplate);
	// Binding an existing tag again replaces its map entry.
	list.createFunctions[tag] = create;
	if (!hidden)
		list.classNames[tag] = className;
}

void PropertyTemplateList::assignExternalPropertyTemplateBinding(Tag const tag, std::string const & className, DefaultCreateFunction const defaultCreate, CreateFunction const create, CrcString const & defaultFileName, bool const hidden)
{
	// Binding a kind whose default file is missing stops with a fatal error.
	FATAL(!FileSystem::exists(defaultFileName), ("PropertyTemplateList::assignExternalPropertyTemplateBinding(%s): default filename %s does not exist", className.c_str(), defaultFileName.getString()));

	PropertyTemplateListState & list = getPropertyTemplateList();
	list.resourceList.assignBinding(tag, create);
	list.factory.bind(tag, defaultCreate ? defaultCreate : createNoPropertyTemplate);
	list.createFunctions[tag] = create;
	list.externalDefaultFileNames[tag] = defaultFileName;
	if (!hidden)
		list.externalClassNames[tag] = className;
}

void PropertyTemplateList::removeBinding(Tag const tag)
{
	PropertyTemplateListState & list = getPropertyTemplateList();
	// Erases the tag from every map, whichever bind call added it; erasing a missing key does
	// nothing.
	list.resourceList.removeBinding(tag);
	list.factory.unbind(tag);
	list.classNames.erase(tag);
	list.externalClassNames.erase(tag);
	list.externalDefaultFileNames.erase(tag);
	list.createFunctions.erase(tag);
}

std::shared_ptr<PropertyTemplate const> PropertyTemplateList::fetch(CrcString const & fileName)
{
	// Templates named by file come from the resource list; embedded ones come from the reader
	// overload below.
	return getPropertyTemplateList().resourceList.fetch(fileName);
}

std::shared_ptr<PropertyTemplate const> PropertyTemplateList::fetch(DataFileReadInterface & reader)
{
	PropertyTemplateListState & list = getPropertyTemplateList();
	// The reader must sit at the start of the embedded template's form; its tag selects the create
	// function.
	Tag const tag = reader.getCurrentTag();
	auto const binding = list.createFunctions.find(tag);
	// An unregistered tag is fatal here rather than skipped.
	FATAL(binding == list.createFunctions.end(), ("%s: found file %s with unknown tag binding %s", cms_propertyTemplateListName, reader.getFileName().getString(), TagString(tag).c_str()));
	// Made under this file name and never named or cached: each embedding holds its own.
	CrcString const fileName(reader.getFileName().getStdString() + " <embedded from>");
	// The create function reads the form from the reader. For a reader on object/a.iff, the
	// template is named "object/a.iff <embedded from>".
	return binding->second(fileName, reader);
}

Tag PropertyTemplateList::getTagForClassName(std::string const & className)
{
	PropertyTemplateListState const & list = getPropertyTemplateList();
	// A linear search over visible kinds first, then external ones. A name present in both answers
	// the visible kind's tag, and a name in neither answers TAG_XXXX.
	for (auto const & entry : list.classNames)
		if (entry.second == className)
			return entry.first;
	for (auto const & entry : list.externalClassNames)
		if (entry.second == className)
			return entry.first;
	return TAG_XXXX;
}

PropertyTemplateList::ClassNames const & PropertyTemplateList::getClassNames()
{
	return getPropertyTemplateList().classNames;
}

PropertyTemplateList::ClassNames const & PropertyTemplateList::getExternalClassNames()
{
	return getPropertyTemplateList().externalClassNames;
}

CrcString const & PropertyTemplateList::getExternalDefaultFileName(Tag const tag)
{
	PropertyTemplateListState const & list = getPropertyTemplateList();
	auto const found = list.externalDefaultFileNames.find(tag);
	// Tags with no external default, including those bound through assignBinding, answer
	// CrcString::empty instead of failing.
	return found == list.externalDefaultFileNames.end() ? CrcString::empty : found->second;
}
