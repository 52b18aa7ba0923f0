#ifndef INCLUDED_PropertyTemplateKind_H
#define INCLUDED_PropertyTemplateKind_H

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"

#include <memory>

// What the game's small property template kinds share. Each binds its tag in the property
// template list (a kind with two static create functions: an empty template, and one read from
// a reader) and leaves the unbinding to the exit chain under its class name; its form holds
// its values in a chunk named by the version:
//
//   FORM <tag> > CHUNK <version> (the kind's values)
namespace PropertyTemplateKind
{
	template <typename Kind>
	void removeBinding()
	{
		PropertyTemplateList::removeBinding(Kind::cms_tag);
	}

	template <typename Kind>
	void installBinding(char const * const className)
	{
		PropertyTemplateList::assignBinding(Kind::cms_tag, className, static_cast<PropertyTemplateList::DefaultCreateFunction>(&Kind::create),
			static_cast<PropertyTemplateList::CreateFunction>(&Kind::create), false);
		ExitChain::add(&removeBinding<Kind>, className);
	}

	// The same for a kind whose templates live in files of their own, with the default file
	// that a missing one falls back to (it must exist when the tag is bound).
	template <typename Kind>
	void installExternalBinding(char const * const className, char const * const defaultFileName)
	{
		PropertyTemplateList::assignExternalPropertyTemplateBinding(Kind::cms_tag, className, static_cast<PropertyTemplateList::DefaultCreateFunction>(&Kind::create),
			static_cast<PropertyTemplateList::CreateFunction>(&Kind::create), CrcString(defaultFileName), false);
		ExitChain::add(&removeBinding<Kind>, className);
	}

	// Enters the form and its version chunk, reads the values and leaves both; another version
	// is the data-file layer's fatal report.
	template <typename ReadValues>
	void readVersionChunk(DataFileReadInterface & reader, Tag const formTag, Tag const version, ReadValues const & readValues)
	{
		reader.enterForm(formTag);
		if (reader.getCurrentTag() != version)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterChunk(version);
		readValues();
		reader.exitChunk();
		reader.exitForm();
	}

	// The older kinds that hold one action list:
	//
	//   FORM <tag> > FORM <version> > optional FORM "ACTL"
	inline void readActionListForm(DataFileReadInterface & reader, Tag const formTag, Tag const version, ObjectAction::List & actions)
	{
		reader.enterForm(formTag);
		if (reader.getCurrentTag() != version)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(version);
		ObjectActionFactory::readObjectActions(actions, reader);
		reader.exitForm();
		reader.exitForm();
	}

	// For the kinds that only a player object carries: warns "<className> should only be added
	// to objects that have a PlayerProperty" unless the object template also has the player
	// property's template ("PLAY").
	inline void warnUnlessPlayerObject(ObjectTemplate const & objectTemplate, char const * const className)
	{
		for (int index = 0; index < objectTemplate.getNumberOfBasePropertyTemplates(); ++index)
		{
			std::shared_ptr<PropertyTemplate const> const & propertyTemplate = objectTemplate.getBasePropertyTemplate(index);
			if (propertyTemplate && propertyTemplate->getTag() == makeTag("PLAY"))
				return;
		}
		WARNING(true, ("%s should only be added to objects that have a PlayerProperty", className));
	}

	// A kind's reload: its own file read again; a missing file is fatal.
	template <typename ReadFile>
	void reload(CrcString const & fileName, ReadFile const & readFile)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
		if (reader)
			readFile(*reader);
	}
}

#endif
