#ifndef INCLUDED_Fog_H
#define INCLUDED_Fog_H

#include "shared/math/FloatArgb.h"
#include "shared/math/PackedArgb.h"

#include <memory>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
template <typename T> class Curve;

// The equations of the fixed-function pipeline's fog.
enum FogEquation
{
	FE_linear = 0,
	FE_exponential = 1,
	FE_exponentialSquared = 2
};

// Fog for renderers with programmable shaders: distances and a colour and an alpha curve over
// distance. Nothing here evaluates it; it is read, written, copied and edited.
//
// Copy construction shares the two curves; assignment clones them, so a record kept by
// assignment never changes with its source.
class ProgrammableFog
{
public:
	ProgrammableFog();
	ProgrammableFog(ProgrammableFog const &) = default;
	ProgrammableFog & operator=(ProgrammableFog const & other);

	float getStart() const { return m_start; }
	float getEnd() const { return m_end; }
	std::shared_ptr<Curve<FloatArgb>> const & getColorCurve() const { return m_colorCurve; }
	std::shared_ptr<Curve<float>> const & getAlphaCurve() const { return m_alphaCurve; }

private:
	friend class Fog;

	float m_start;
	float m_end;
	std::shared_ptr<Curve<FloatArgb>> m_colorCurve;
	std::shared_ptr<Curve<float>> m_alphaCurve;
};

// Fog of the fixed-function pipeline, which the OpenGL ES back end applies: a colour and the
// linear (start, end) or an exponential (density) equation.
class FixedFunctionFog
{
public:
	FixedFunctionFog();

	PackedArgb const & getColor() const { return m_color; }
	FogEquation getEquation() const { return m_equation; }
	float getStart() const { return m_start; }
	float getEnd() const { return m_end; }
	float getDensity() const { return m_density; }

private:
	friend class Fog;

	PackedArgb m_color;
	FogEquation m_equation;
	float m_start;
	float m_end;
	float m_density;
};

// The distance fog of a scene: an on/off switch and both descriptions side by side. Dungeon
// templates carry it in a form "FOGC":
//
//   FORM "FOGC" > FORM "0002" >
//     CHUNK "DATA": int8 enabled
//     FORM "PROG": CHUNK "DATA": float start, float end; then the colour curve (form "PLFA")
//                  and the alpha curve (form "PLCF")
//     CHUNK "FIXF": uint32 colour (0xAARRGGBB), int8 equation, then float start and float
//                   end for the linear equation, else float density
//
// An equation byte below 0 reads as linear and one above 2 as squared exponential.
class Fog
{
public:
	// Off; linear from 65 to 80, density 1, transparent black; programmable 1000 to 2000
	// with empty curves.
	Fog();

	void read(DataFileReadInterface & reader);
	void write(DataFileWriteInterface & writer) const;

	// The editing fields: "fog enabled" and, while it is on, the encoders
	// "fog (programmable)" and "fog (fixed function)".
	void encodeData(DataEncoder & encoder) const;
	void decodeData(DataEncoder const & encoder);

	bool isEnabled() const { return m_enabled; }
	ProgrammableFog const & getProgrammableFog() const { return m_programmable; }
	FixedFunctionFog const & getFixedFunctionFog() const { return m_fixedFunction; }

private:
	void read0002(DataFileReadInterface & reader);

	bool m_enabled;
	ProgrammableFog m_programmable;
	FixedFunctionFog m_fixedFunction;
};

#endif
