/*
 * Holds two boolean kill-credit settings read from a "KCPT" form, which can be in either of two
 * versions. install binds the class to its tag with a default file, and the create functions and
 * constructors lead into load. reload reruns load on the same file. The two getters are virtual,
 * so a subclass can override what they return.
 */
#include "shared/property/KillCreditPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

namespace KillCreditPropertyTemplateNamespace
{
	char const * const ms_className = "KillCreditPropertyTemplate";
	char const * const cs_defaultKillCreditFileName = "property/killcredit/default.kcp";
	// The older layout, accepted besides cms_version ("0001").
	Tag const cs_killCreditVersion0000 = makeTag("0000");
}

using namespace KillCreditPropertyTemplateNamespace;

void KillCreditPropertyTemplate::install()
{
	PropertyTemplateKind::installExternalBinding<KillCreditPropertyTemplate>(KillCreditPropertyTemplateNamespace::ms_className, cs_defaultKillCreditFileName);
}

std::shared_ptr<PropertyTemplate> KillCreditPropertyTemplate::create()
{
	return std::make_shared<KillCreditPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> KillCreditPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<KillCreditPropertyTemplate>(fileName, reader);
}

KillCreditPropertyTemplate::KillCreditPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_firstFlag(false),
	m_secondFlag(false)
{
}

// Delegates, so both flags start false before load overwrites them.
KillCreditPropertyTemplate::KillCreditPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	KillCreditPropertyTemplate(fileName)
{
	load(reader);
}

Tag KillCreditPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> KillCreditPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void KillCreditPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

bool KillCreditPropertyTemplate::getFirstFlag() const
{
	return m_firstFlag;
}

bool KillCreditPropertyTemplate::getSecondFlag() const
{
	return m_secondFlag;
}

void KillCreditPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Reads the form header, then the one chunk whose tag is the version.
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Any tag other than "0000" or "0001" is passed to the unknown-version report.
	if (version != cms_version && version != cs_killCreditVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);
	m_firstFlag = reader.readBool();
	// In a "0000" chunk holding a single byte 1, both flags become true; "0001" reads each flag
	// from its own byte.
	m_secondFlag = version == cms_version ? reader.readBool() : m_firstFlag;
	reader.exitChunk();
	reader.exitForm();
}
