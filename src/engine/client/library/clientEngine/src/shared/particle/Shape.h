#ifndef INCLUDED_Shape_H
#define INCLUDED_Shape_H

#include "shared/math/Vector.h"

#include <memory>

class DataEncoder;
class DataFileWriteInterface;
class RandomGenerator;

// A geometric shape that particles and emitters are placed in at random: a box, a ring, a
// line or a spherical shell. Shapes are a small data-driven family of their own, made by
// ShapeFactory from their four-character tags, and do not change once read or decoded.
class Shape
{
public:
	Shape();
	virtual ~Shape();
	Shape(Shape const &) = delete;
	Shape & operator=(Shape const &) = delete;

	// Draws one point, advancing the generator by the kind's draws; all the particles of an
	// appearance share its generator, so the order of the draws is part of the kind.
	virtual Vector getRandomPoint(RandomGenerator & generator) const = 0;
	// "Box", "Circle", "Line" or "Sphere".
	virtual char const * getTypeName() const = 0;
	virtual std::shared_ptr<Shape> clone() const = 0;
	// The kind's editor fields; decode leaves the fields the encoder lacks as they are.
	virtual void encode(DataEncoder & encoder) const = 0;
	virtual void decode(DataEncoder const & encoder) = 0;
	// The kind's own form.
	virtual void write(DataFileWriteInterface & writer) const = 0;
};

#endif
