#ifndef INCLUDED_KillCreditPropertyTemplate_H
#define INCLUDED_KillCreditPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace KillCreditPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Two settings of kill credit, for the zone server; the client reads them and makes no
// property.
//
//   FORM "KCPT" > CHUNK "0001": int8 first flag, int8 second flag
//   "0000": one int8, given to both flags.
class KillCreditPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("KCPT"), &KillCreditPropertyTemplateNamespace::ms_className, makeTag("0001")>
{
public:
	// Binds "KCPT" with its default file "property/killcredit/default.kcp", which must exist;
	// the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit KillCreditPropertyTemplate(CrcString const & fileName);
	KillCreditPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

	virtual bool getFirstFlag() const;
	virtual bool getSecondFlag() const;

private:
	void load(DataFileReadInterface & reader);

	bool m_firstFlag;
	bool m_secondFlag;
};

#endif
