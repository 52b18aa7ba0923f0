#ifndef INCLUDED_UnspentAttributePointsObjectPrerequisite_H
#define INCLUDED_UnspentAttributePointsObjectPrerequisite_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

class DataFileReadInterface;

// Compares the attribute points a character has left to spend ("GetNumberOfAttributePointsQuery",
// 0 when nobody answers) with a right-hand value. By default "less" than 0: satisfied only
// while more points are spent than earned.
//
//   FORM "UAPP" > FORM "0000" > CHUNK "DATA": comparison word, int32 rhs
class UnspentAttributePointsObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;

	// Registers "UAPP"; the exit chain unregisters it.
	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	// An unknown version or comparison word is fatal.
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	UnspentAttributePointsObjectPrerequisite();

	int32 getComparisonType() const;
	int32 getRhs() const;

	bool isSatisfied(Object const & object) const override;
	// "UnspentAttributePointsObjectPrerequisite > 0".
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();

	void load(DataFileReadInterface & reader);

	int32 m_comparisonType;
	int32 m_rhs;
};

#endif
