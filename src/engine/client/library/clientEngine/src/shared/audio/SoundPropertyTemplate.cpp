/*
 * Registers the "SNDP" property template kind and reads its file, which names one sound template
 * held through the sound-template list. install binds two create functions in the property
 * template list: one with no file, which gives the default sound, and one that reads from a
 * reader. Each template creates SoundProperty objects that share ownership of the template. reload
 * reads the template's own file into the same object, so holders of the template see the new sound
 * template through getSoundTemplate.
 */
#include "shared/audio/SoundPropertyTemplate.h"

#include "shared/audio/SoundProperty.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/property/PropertyTemplateList.h"

char const * const SoundPropertyTemplateNamespace::ms_className = "SoundPropertyTemplate";

namespace SoundPropertyTemplateNamespace
{
	Tag const cms_soundTemplateChunkTag = makeTag("SNDT");
}

using namespace SoundPropertyTemplateNamespace;

void SoundPropertyTemplate::install()
{
	// A client engine over a shared engine without its object systems has no properties.
	if (!PropertyTemplateList::isInstalled())
		return;
	// Both create functions are bound together, one with no file and one with a reader; the
	// exit-chain entry added next is what undoes the binding at shutdown.
	PropertyTemplateList::assignBinding(cms_tag, SoundPropertyTemplateNamespace::ms_className, create, create, false);
	ExitChain::add(remove, SoundPropertyTemplateNamespace::ms_className);
}

void SoundPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> SoundPropertyTemplate::create()
{
	return std::make_shared<SoundPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> SoundPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<SoundPropertyTemplate>(fileName, reader);
}

// Fetching the default file here makes a template built without a file always hold a sound
// template; the fetch is fatal if the sound-template list is not yet installed.
SoundPropertyTemplate::SoundPropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_soundTemplate(SoundTemplateList::fetch(CrcString(SoundTemplateList::cms_defaultFileName)))
{
}

// The sound template starts empty and load fills it.
SoundPropertyTemplate::SoundPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_soundTemplate()
{
	load(reader);
}

SoundPropertyTemplate::~SoundPropertyTemplate() = default;

Tag SoundPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> SoundPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs this template to be owned by a shared pointer, which both create
	// functions ensure; each property then keeps its template alive.
	std::shared_ptr<SoundPropertyTemplate const> const self = std::static_pointer_cast<SoundPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new SoundProperty(owner, self));
}

void SoundPropertyTemplate::reload()
{
	// The file is read into this same object, so anything already holding the template sees the
	// new sound template once load returns.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	load(*reader);
}

std::shared_ptr<SoundTemplate const> const & SoundPropertyTemplate::getSoundTemplate() const
{
	return m_soundTemplate;
}

CrcString const & SoundPropertyTemplate::getSoundTemplateName() const
{
	// CrcString::empty is static, so the returned reference stays valid.
	return m_soundTemplate ? m_soundTemplate->getName() : CrcString::empty;
}

// The enter calls must follow the file's nesting (form SNDP, version form, SNDT chunk), and the
// exits close them in reverse.
void SoundPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	reader.enterChunk(cms_soundTemplateChunkTag);
	CrcString soundTemplateName;
	reader.readString(soundTemplateName);
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
	// The old sound template is replaced only after the whole form has been read. An empty name
	// gives no sound rather than the default one.
	m_soundTemplate = soundTemplateName.isEmpty() ? std::shared_ptr<SoundTemplate const>() : SoundTemplateList::fetch(soundTemplateName);
}
