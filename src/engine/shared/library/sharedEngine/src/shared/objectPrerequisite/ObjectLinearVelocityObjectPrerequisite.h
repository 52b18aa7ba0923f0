/*
 * Declares the velocity-comparing prerequisite kind and its Component enum. The enum's values are
 * stored as a byte in data files and index the component names the editor offers. The query
 * accessor is public and returns one shared QueryType object.
 */
#ifndef INCLUDED_ObjectLinearVelocityObjectPrerequisite_H
#define INCLUDED_ObjectLinearVelocityObjectPrerequisite_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

class DataFileReadInterface;
class Vector;
template <typename Answer, typename... Arguments> class QueryType;

// Compares a component of the object's movement velocity with a threshold. The velocity is
// the answer of "GetMovementVelocityQuery" on the object's context; an object that nobody
// answers for stands still.
class ObjectLinearVelocityObjectPrerequisite : public ObjectPrerequisite
{
public:
	enum Component
	{
		C_x = 0,
		C_y = 1,
		C_z = 2,
		C_magnitude = 3
	};

	static Tag const cms_tag;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);
	static QueryType<Vector> const & getMovementVelocityQuery();

	ObjectLinearVelocityObjectPrerequisite();

	int32 getComponent() const;
	int32 getComparisonType() const;
	float getThreshold() const;
	void set(int32 component, int32 comparisonType, float threshold);

	bool isSatisfied(Object const & object) const override;
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();

	void load(DataFileReadInterface & reader);

	// Component values come from files and the editor. set may store any int32, and everything
	// outside 0..2 compares the magnitude.
	int32 m_component;
	// A ComparisonType value; CT_false makes the prerequisite never satisfied.
	int32 m_comparisonType;
	// The right-hand side of the comparison, with the velocity value on the left.
	float m_threshold;
};

#endif
