#ifndef INCLUDED_LineShape_H
#define INCLUDED_LineShape_H

#include "shared/data/Tag.h"
#include "shared/particle/Shape.h"

class DataFileReadInterface;

// The segment from `start` to `end`; points are uniform along it.
//
//   FORM "LNSH" > CHUNK "0000" > start, end (three floats each)
class LineShape : public Shape
{
public:
	static Tag const cms_tag;

	// Registers "LNSH" as "Line" with ShapeFactory; the ExitChain unregisters it under "LineShape".
	static void install();
	static std::shared_ptr<Shape> create();
	static std::shared_ptr<Shape> create(DataFileReadInterface & reader);

	// From (-1, 0, 0) to (1, 0, 0).
	LineShape();
	LineShape(Vector const & start, Vector const & end);
	~LineShape() override;

	Vector getRandomPoint(RandomGenerator & generator) const override;
	char const * getTypeName() const override;
	std::shared_ptr<Shape> clone() const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;

	Vector const & getStart() const;
	Vector const & getEnd() const;

private:
	static void remove();

	Vector m_start;
	Vector m_end;
};

#endif
