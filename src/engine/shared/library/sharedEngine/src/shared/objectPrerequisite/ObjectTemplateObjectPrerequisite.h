#ifndef INCLUDED_ObjectTemplateObjectPrerequisite_H
#define INCLUDED_ObjectTemplateObjectPrerequisite_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

class DataFileReadInterface;

// Satisfied when the object was made from the named object template. The name compared is
// the one the template was fetched under, so an object made in place of a missing file
// still matches the name that was asked for.
class ObjectTemplateObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	ObjectTemplateObjectPrerequisite();

	CrcString const & getObjectTemplateName() const;
	void setObjectTemplateName(CrcString const & objectTemplateName);

	bool isSatisfied(Object const & object) const override;
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();

	CrcString m_objectTemplateName;
};

#endif
