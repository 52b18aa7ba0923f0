#ifndef INCLUDED_BoxShape_H
#define INCLUDED_BoxShape_H

#include "shared/data/Tag.h"
#include "shared/particle/Shape.h"

class DataFileReadInterface;

// A parallelepiped around `center` whose half extents are the vectors `right`, `up` and
// `forward`, of any length and direction; points are uniform over it.
//
//   FORM "BXSH" > CHUNK "0000" > center, up, right, forward (three floats each)
class BoxShape : public Shape
{
public:
	static Tag const cms_tag;

	// Registers "BXSH" as "Box" with ShapeFactory; the ExitChain unregisters it under "BoxShape".
	static void install();
	static std::shared_ptr<Shape> create();
	static std::shared_ptr<Shape> create(DataFileReadInterface & reader);

	// The unit cube's half extents around the origin.
	BoxShape();
	BoxShape(Vector const & center, Vector const & up, Vector const & right, Vector const & forward);
	~BoxShape() override;

	Vector getRandomPoint(RandomGenerator & generator) const override;
	char const * getTypeName() const override;
	std::shared_ptr<Shape> clone() const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;

	Vector const & getCenter() const;
	Vector const & getUp() const;
	Vector const & getRight() const;
	Vector const & getForward() const;

private:
	static void remove();

	Vector m_center;
	Vector m_up;
	Vector m_right;
	Vector m_forward;
};

#endif
