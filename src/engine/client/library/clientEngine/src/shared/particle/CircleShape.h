#ifndef INCLUDED_CircleShape_H
#define INCLUDED_CircleShape_H

#include "shared/data/Tag.h"
#include "shared/particle/Shape.h"

class DataFileReadInterface;

// A flat ring around `center` between the two radii, in the plane whose normal is `up`: an
// angle uniform over the turn and a radius uniform between the radii, so points crowd
// towards the inner edge of a wide ring. Only the centre, `up` and the radii are stored;
// after reading or decoding, `up` is normalised and `right` and `forward` follow from it
// (Vector::makeOrthonormalBasis), an `up` pointing down giving the mirrored axes of one
// pointing up.
//
//   FORM "CRSH" > CHUNK "0001" > center, up (three floats each), inner radius, outer radius
class CircleShape : public Shape
{
public:
	static Tag const cms_tag;

	// Registers "CRSH" as "Circle" with ShapeFactory; the ExitChain unregisters it under "CircleShape".
	static void install();
	static std::shared_ptr<Shape> create();
	static std::shared_ptr<Shape> create(DataFileReadInterface & reader);

	// The circle of radius 1 around the origin in the x-z plane.
	CircleShape();
	// The axes follow from up.
	CircleShape(Vector const & center, Vector const & up, float innerRadius, float outerRadius);
	~CircleShape() override;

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
	float getInnerRadius() const;
	float getOuterRadius() const;

private:
	static void remove();
	void deriveAxes();

	Vector m_center;
	Vector m_up;
	Vector m_right;
	Vector m_forward;
	float m_innerRadius;
	float m_outerRadius;
};

#endif
