/*
 * Keeps a single process-wide implementation of the object template list and forwards every static
 * call to it. The default implementation wraps a caching data file resource list, which holds the
 * bindings from tags to create functions and does the loading, and keeps its own map from
 * three-character extension to default file. fetch and fetchMutable tell that the resource list
 * fell back to the general default template by comparing names, and then fetch the extension's own
 * default instead. createObject fetches the template and times its createObject call under the
 * list's logging flag.
 */
#include "shared/object/ObjectTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/resource/DataFileResourceList.h"
#include "shared/time/BlockTimer.h"

#include <map>

namespace ObjectTemplateListNamespace
{
	char const * const cms_objectTemplateListName = "ObjectTemplateList";

	CrcString const & getDefaultObjectTemplateNameText()
	{
		// Allocated once and never freed, so the returned reference stays valid for every caller.
		static CrcString const * const name = new CrcString("object/defaultobject.obt");
		return *name;
	}

	// The resource list, with its creation-timing flag open to the object template list.
	class ObjectTemplateResourceList : public DataFileResourceList<ObjectTemplate>
	{
	public:
		ObjectTemplateResourceList() :
			DataFileResourceList<ObjectTemplate>(cms_objectTemplateListName, getDefaultObjectTemplateNameText(), true)
		{
		}

		using CachingResourceList::getLogCreateFlag;
	};

	class DefaultObjectTemplateListImplementation : public ObjectTemplateList::Implementation
	{
	public:
		DefaultObjectTemplateListImplementation() :
			m_resourceList(std::make_shared<ObjectTemplateResourceList>()),
			m_extensions()
		{
		}

		CrcString const & getDefaultObjectTemplateName() const override
		{
			return getDefaultObjectTemplateNameText();
		}

		CrcString const & getDefaultFileNameForExtension(std::string const & extension) const override
		{
			// An extension with no binding gets the general default object template name.
			auto const found = m_extensions.find(extension);
			return found == m_extensions.end() ? getDefaultObjectTemplateNameText() : found->second;
		}

		void assignBinding(Tag const tag, ObjectTemplateList::CreateFunction const createFunction, std::string const & extension, CrcString const & defaultFileName) override
		{
			// The default file must exist when it is bound, and a second binding of the same
			// extension is fatal even for the same tag.
			m_resourceList->assignBinding(tag, createFunction);
			FATAL(!FileSystem::exists(defaultFileName, true), ("ObjectTemplateList::assignBinding: %s does not exist as a default asset for extension %s", defaultFileName.getString(), extension.c_str()));
			FATAL(m_extensions.find(extension) != m_extensions.end(), ("ObjectTemplateList::assignBinding: extension %s is already registered for tag %s", extension.c_str(), TagString(tag).c_str()));
			m_extensions.emplace(extension, defaultFileName);
		}

		void removeBinding(Tag const tag) override
		{
			m_resourceList->removeBinding(tag);
		}

		std::shared_ptr<ObjectTemplate const> fetch(CrcString const & fileName) override
		{
			std::shared_ptr<ObjectTemplate const> result = m_resourceList->fetch(fileName);
			// A returned file name that differs from the requested one means the resource list
			// gave its general default. The extension's default then replaces it unless it is that
			// same file; for example, a missing "x.cef" with a binding for "cef" gives that
			// binding's default. The second fetch stops there because assignBinding checked that
			// the default exists.
			if (result && result->getFileName() != fileName)
			{
				CrcString const * const extensionDefault = findExtensionDefault(fileName);
				if (extensionDefault && result->getFileName() != *extensionDefault)
					result = ObjectTemplateList::fetch(*extensionDefault);
			}
			return result;
		}

		std::shared_ptr<ObjectTemplate> fetchMutable(CrcString const & fileName) override
		{
			// Uses the same fallback as fetch but compares getName and recurses on itself; the
			// cached template is returned with its const removed, so changes reach every holder of
			// it.
			std::shared_ptr<ObjectTemplate> result = std::const_pointer_cast<ObjectTemplate>(m_resourceList->fetch(fileName));
			if (result && result->getName() != fileName)
			{
				CrcString const * const extensionDefault = findExtensionDefault(fileName);
				if (extensionDefault && result->getName() != *extensionDefault)
					result = fetchMutable(*extensionDefault);
			}
			return result;
		}

		std::shared_ptr<Object> createObject(CrcString const & templateName) override
		{
			std::shared_ptr<ObjectTemplate const> const objectTemplate = fetch(templateName);
			// A null template is fatal; the timer covers only the template's own createObject.
			FATAL(!objectTemplate, ("ObjectTemplateList: [%s] not found", templateName.getString()));
			BlockTimer const timer(m_resourceList->getLogCreateFlag(), cms_objectTemplateListName);
			return objectTemplate->createObject();
		}

	private:
		// The default file of the name's extension (its last three characters), or null when
		// the name is shorter; an extension without a binding is fatal.
		CrcString const * findExtensionDefault(CrcString const & fileName) const
		{
			std::string const & name = fileName.getStdString();
			// "a/b.obt" gives "obt", "obt" itself gives "obt", and "ob" gives a two-character text
			// and therefore null.
			std::string const extension = name.size() > 3 ? name.substr(name.size() - 3) : name;
			if (extension.size() != 3)
				return nullptr;
			auto const found = m_extensions.find(extension);
			FATAL(found == m_extensions.end(), ("ObjectTemplateList::fetch(%s): extension %s not in default extension map", fileName.getString(), extension.c_str()));
			return &found->second;
		}

		std::shared_ptr<ObjectTemplateResourceList> const m_resourceList;
		// Filled only by assignBinding.
		std::map<std::string, CrcString> m_extensions;
	};

	// A plain pointer: only the exit chain ends the list.
	ObjectTemplateList::Implementation * ms_objectTemplateListImplementation = nullptr;

	ObjectTemplateList::Implementation & getObjectTemplateListImplementation()
	{
		// Every static entry goes through here, so any call before install or after remove is
		// fatal.
		FATAL(!ms_objectTemplateListImplementation, ("not installed"));
		return *ms_objectTemplateListImplementation;
	}
}

using namespace ObjectTemplateListNamespace;

ObjectTemplateList::Implementation::~Implementation() = default;

void ObjectTemplateList::install()
{
	FATAL(ms_objectTemplateListImplementation, ("ObjectTemplateList::install: already installed"));
	// The exit chain's remove deletes it later, after which isInstalled returns false again.
	ms_objectTemplateListImplementation = new DefaultObjectTemplateListImplementation;
	ExitChain::add(ObjectTemplateList::remove, cms_objectTemplateListName);
}

void ObjectTemplateList::remove()
{
	delete ms_objectTemplateListImplementation;
	ms_objectTemplateListImplementation = nullptr;
}

bool ObjectTemplateList::isInstalled()
{
	return ms_objectTemplateListImplementation != nullptr;
}

CrcString const & ObjectTemplateList::getDefaultObjectTemplateName()
{
	return getObjectTemplateListImplementation().getDefaultObjectTemplateName();
}

CrcString const & ObjectTemplateList::getDefaultFileNameForExtension(std::string const & extension)
{
	return getObjectTemplateListImplementation().getDefaultFileNameForExtension(extension);
}

void ObjectTemplateList::assignBinding(Tag const tag, CreateFunction const createFunction, std::string const & extension, CrcString const & defaultFileName)
{
	getObjectTemplateListImplementation().assignBinding(tag, createFunction, extension, defaultFileName);
}

void ObjectTemplateList::removeBinding(Tag const tag)
{
	getObjectTemplateListImplementation().removeBinding(tag);
}

std::shared_ptr<ObjectTemplate const> ObjectTemplateList::fetch(CrcString const & fileName)
{
	return getObjectTemplateListImplementation().fetch(fileName);
}

std::shared_ptr<ObjectTemplate> ObjectTemplateList::fetchMutable(CrcString const & fileName)
{
	return getObjectTemplateListImplementation().fetchMutable(fileName);
}

std::shared_ptr<Object> ObjectTemplateList::createObject(CrcString const & templateName)
{
	return getObjectTemplateListImplementation().createObject(templateName);
}
