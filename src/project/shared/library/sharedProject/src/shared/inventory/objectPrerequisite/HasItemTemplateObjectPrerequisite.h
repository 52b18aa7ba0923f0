#ifndef INCLUDED_HasItemTemplateObjectPrerequisite_H
#define INCLUDED_HasItemTemplateObjectPrerequisite_H

#include "shared/core/CrcString.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <vector>

namespace HasItemTemplateObjectPrerequisiteNamespace
{
	// The kind's own shape: only the tag, which the kind template answers.
	class Shape : public ObjectPrerequisite
	{
	protected:
		virtual Tag getTag() const = 0;
	};
}

// Names item templates the player must hold. Only the zone server knows what the player
// holds, so the client never holds it satisfied.
//
//   FORM "HITO" > CHUNK "0001": one string per item template file name (written)
//               > CHUNK "0000": exactly one string
class HasItemTemplateObjectPrerequisite : public GameObjectPrerequisite<HasItemTemplateObjectPrerequisite, HasItemTemplateObjectPrerequisiteNamespace::Shape>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	// Always false.
	bool isSatisfied(Object const & object) const override;
	// "HasItemTemplate".
	std::string describe() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	// Warns of each name no file has.
	void validate(CrcString const & ownerName, void * context) const override;

	std::vector<CrcString> const & getItemTemplates() const;

	void load(DataFileReadInterface & reader);

private:
	std::vector<CrcString> m_itemTemplates;
};

#endif
