#ifndef INCLUDED_AiHasTargetObjectPrerequisite_H
#define INCLUDED_AiHasTargetObjectPrerequisite_H

#include "shared/ai/objectPrerequisite/AiObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Whether the character has a target ("GetTargetQuery" on its event context), and, unless the
// comparison is "false", whether the squared distance to it compares with the squared range.
//
//   FORM "HTOP" > CHUNK "0002": comparison name "Range Comparison Operator", float "Range" (written)
//   FORM "HTOP" > CHUNK "0001": float range; the comparison is "less" for a range above 0, else "false"
//   FORM "HTOP" > CHUNK "0000", empty: no comparison, range 0
//
// The editor shows "Range" only with a comparison; decoding a comparison sets the range to 1
// before reading "Range", kept as the editor always did.
class AiHasTargetObjectPrerequisite : public GameObjectPrerequisite<AiHasTargetObjectPrerequisite, AiObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	AiHasTargetObjectPrerequisite();

	int32 getRangeComparisonType() const;
	float getRange() const;

	bool isSatisfied(Object const & object) const override;
	// The class name alone.
	std::string describe() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	int32 m_rangeComparisonType;
	float m_range;
};

#endif
