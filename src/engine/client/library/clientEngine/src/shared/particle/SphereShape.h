#ifndef INCLUDED_SphereShape_H
#define INCLUDED_SphereShape_H

#include "shared/data/Tag.h"
#include "shared/particle/Shape.h"

class DataFileReadInterface;

// A spherical shell around `center` between the two radii: a radius uniform between them
// (not uniform in volume) and a direction uniform over the sphere. A radius below 0.00001
// gives the centre and draws nothing more.
//
//   FORM "SPSH" > CHUNK "0000" > center (three floats), innerRadius, outerRadius
class SphereShape : public Shape
{
public:
	static Tag const cms_tag;

	// Registers "SPSH" as "Sphere" with ShapeFactory; the ExitChain unregisters it under "SphereShape".
	static void install();
	static std::shared_ptr<Shape> create();
	static std::shared_ptr<Shape> create(DataFileReadInterface & reader);

	// The ball of radius 1 around the origin.
	SphereShape();
	SphereShape(Vector const & center, float innerRadius, float outerRadius);
	~SphereShape() override;

	Vector getRandomPoint(RandomGenerator & generator) const override;
	char const * getTypeName() const override;
	std::shared_ptr<Shape> clone() const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;

	Vector const & getCenter() const;
	float getInnerRadius() const;
	float getOuterRadius() const;

private:
	static void remove();

	Vector m_center;
	float m_innerRadius;
	float m_outerRadius;
};

#endif
