/*
 * Holds fog settings for two paths. The programmable path has start and end distances plus colour
 * and alpha curves. The fixed-function path has a colour, an equation, and either start and end or
 * a density. read and write carry the settings in a FOGC form of version 0002; encodeData and
 * decodeData carry them as named fields of a data encoder. The curves are held through shared
 * pointers, so assignment clones them and reading builds new ones.
 */
#include "shared/graphics/Fog.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/math/PiecewiseLinearCurve.h"

#include <string>
#include <vector>

namespace FogNamespace
{
	// The nesting is: FOGC holds 0002, which holds a DATA chunk, a PROG form (its DATA chunk and
	// two curves) and a FIXF chunk. DATA is reused at two levels.
	Tag const cms_fogFormTag = makeTag("FOGC");
	Tag const cms_fogVersion0002 = makeTag("0002");
	Tag const cms_fogDataTag = makeTag("DATA");
	Tag const cms_programmableTag = makeTag("PROG");
	Tag const cms_fixedFunctionTag = makeTag("FIXF");

	// Field names for the data encoder; the three equation texts are the choices offered for the
	// equation.
	char const * const cms_enabledField = "fog enabled";
	char const * const cms_programmableField = "fog (programmable)";
	char const * const cms_fixedFunctionField = "fog (fixed function)";
	char const * const cms_linearText = "linear";
	char const * const cms_exponentialText = "exp";
	char const * const cms_exponentialSquaredText = "exp2";

	// A new curve read from the form at the reader. The fog never reads into the curve it
	// holds: that curve may be shared with a copy, and reading appends keys.
	template <typename T>
	std::shared_ptr<Curve<T>> readFogCurve(DataFileReadInterface & reader)
	{
		std::shared_ptr<PiecewiseLinearCurve<T>> const curve = std::make_shared<PiecewiseLinearCurve<T>>();
		curve->load(reader);
		return curve;
	}

	FogEquation toFogEquation(int const value)
	{
		// Any value below 1, negatives included, reads as linear; 1 reads as exponential; any
		// other value, for example 2 or 7, reads as exponential squared.
		if (value < 1)
			return FE_linear;
		return value == 1 ? FE_exponential : FE_exponentialSquared;
	}

	std::vector<CrcString> const & getFogEquationChoices()
	{
		// encodeData indexes this list by the equation's enum value, so the choices must stay in
		// the order linear, exp, exp2.
		static std::vector<CrcString> const choices{CrcString(cms_linearText), CrcString(cms_exponentialText), CrcString(cms_exponentialSquaredText)};
		return choices;
	}
}

using namespace FogNamespace;

// ======================================================================

ProgrammableFog::ProgrammableFog() :
	m_start(1000.0f),
	m_end(2000.0f),
	m_colorCurve(std::make_shared<PiecewiseLinearCurve<FloatArgb>>()),
	m_alphaCurve(std::make_shared<PiecewiseLinearCurve<float>>())
{
}

// Cloning gives this fog curve objects of its own, so the two fogs do not share curves after
// assignment.
ProgrammableFog & ProgrammableFog::operator=(ProgrammableFog const & other)
{
	m_start = other.m_start;
	m_end = other.m_end;
	m_colorCurve = other.m_colorCurve->clone();
	m_alphaCurve = other.m_alphaCurve->clone();
	return *this;
}

// ======================================================================

FixedFunctionFog::FixedFunctionFog() :
	m_color(),
	m_equation(FE_linear),
	m_start(65.0f),
	m_end(80.0f),
	m_density(1.0f)
{
}

// ======================================================================

Fog::Fog() :
	m_enabled(false),
	m_programmable(),
	m_fixedFunction()
{
}

void Fog::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_fogFormTag);
	// Only version 0002 is read. Any other tag is reported and the form is exited, leaving every
	// setting as it was.
	if (reader.getCurrentTag() == cms_fogVersion0002)
		read0002(reader);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void Fog::read0002(DataFileReadInterface & reader)
{
	reader.enterForm(cms_fogVersion0002);

	reader.enterChunk(cms_fogDataTag);
	// A single bool in the outer DATA chunk.
	m_enabled = reader.readBool();
	reader.exitChunk();

	reader.enterForm(cms_programmableTag);
	reader.enterChunk(cms_fogDataTag);
	m_programmable.m_start = reader.readFloat();
	m_programmable.m_end = reader.readFloat();
	reader.exitChunk();
	// New curves replace the held ones, colour first, in the order write puts them.
	m_programmable.m_colorCurve = readFogCurve<FloatArgb>(reader);
	m_programmable.m_alphaCurve = readFogCurve<float>(reader);
	reader.exitForm();

	reader.enterChunk(cms_fixedFunctionTag);
	// The colour is stored as a packed 32-bit ARGB value.
	m_fixedFunction.m_color = PackedArgb(reader.readUint32());
	m_fixedFunction.m_equation = toFogEquation(reader.readInt8());
	// The chunk holds either start and end or a density, chosen by the equation just read. write
	// follows the same rule, so the two must change together or the fields will misalign.
	if (m_fixedFunction.m_equation == FE_linear)
	{
		m_fixedFunction.m_start = reader.readFloat();
		m_fixedFunction.m_end = reader.readFloat();
	}
	else
		m_fixedFunction.m_density = reader.readFloat();
	reader.exitChunk();

	reader.exitForm();
}

void Fog::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_fogFormTag);
	writer.insertForm(cms_fogVersion0002);

	// Written in exactly the order read0002 reads it back: enabled flag, programmable form,
	// fixed-function chunk.
	writer.insertChunk(cms_fogDataTag);
	writer.writeBool(m_enabled, "enabled");
	writer.exitChunk();

	writer.insertForm(cms_programmableTag);
	writer.insertChunk(cms_fogDataTag);
	writer.writeFloat(m_programmable.m_start, "start");
	writer.writeFloat(m_programmable.m_end, "end");
	writer.exitChunk();
	m_programmable.m_colorCurve->write(writer);
	m_programmable.m_alphaCurve->write(writer);
	writer.exitForm();

	writer.insertChunk(cms_fixedFunctionTag);
	writer.writeUint32(m_fixedFunction.m_color.getArgb(), "color");
	// The equation goes out as its enum value in an int8, which toFogEquation maps back on
	// reading.
	writer.writeInt8(static_cast<int8>(m_fixedFunction.m_equation), "equation");
	if (m_fixedFunction.m_equation == FE_linear)
	{
		writer.writeFloat(m_fixedFunction.m_start, "start");
		writer.writeFloat(m_fixedFunction.m_end, "end");
	}
	else
		writer.writeFloat(m_fixedFunction.m_density, "density");
	writer.exitChunk();

	// The two exits close the version form and then the FOGC form opened at the top.
	writer.exitForm();
	writer.exitForm();
}

void Fog::encodeData(DataEncoder & encoder) const
{
	// A disabled fog puts only its flag in the encoder; none of its other settings are encoded.
	encoder.setBoolean(cms_enabledField, m_enabled);
	if (!m_enabled)
		return;

	DataEncoder programmable;
	programmable.setFloat("start", m_programmable.m_start);
	programmable.setFloat("end", m_programmable.m_end);
	programmable.setFloatArgbCurve("color", m_programmable.m_colorCurve);
	programmable.setFloatCurve("alpha", m_programmable.m_alphaCurve);
	encoder.setSubEncoder(cms_programmableField, programmable);

	DataEncoder fixedFunction;
	fixedFunction.setColor("color", m_fixedFunction.m_color);
	std::vector<CrcString> const & choices = getFogEquationChoices();
	// The selected choice is the text at the equation's enum value; for example exponential picks
	// index 1, "exp".
	fixedFunction.setStringSelection("equation", choices, choices[static_cast<size_t>(m_fixedFunction.m_equation)]);
	if (m_fixedFunction.m_equation == FE_linear)
	{
		fixedFunction.setFloat("start", m_fixedFunction.m_start);
		fixedFunction.setFloat("end", m_fixedFunction.m_end);
	}
	else
		fixedFunction.setFloat("density", m_fixedFunction.m_density);
	encoder.setSubEncoder(cms_fixedFunctionField, fixedFunction);
}

void Fog::decodeData(DataEncoder const & encoder)
{
	encoder.getBoolean(cms_enabledField, m_enabled);
	// When the decoded flag is off, nothing else is read and every other setting keeps its current
	// value.
	if (!m_enabled)
		return;

	DataEncoder programmable;
	// A missing sub-encoder leaves that path's settings untouched.
	if (encoder.getSubEncoder(cms_programmableField, programmable))
	{
		programmable.getFloat("start", m_programmable.m_start);
		programmable.getFloat("end", m_programmable.m_end);
		// An editor's empty curve would leave nothing to write or clone.
		std::shared_ptr<Curve<FloatArgb>> colorCurve;
		// A curve replaces the held one only when the encoder yields a non-empty pointer.
		if (programmable.getFloatArgbCurve("color", colorCurve) && colorCurve)
			m_programmable.m_colorCurve = colorCurve;
		std::shared_ptr<Curve<float>> alphaCurve;
		if (programmable.getFloatCurve("alpha", alphaCurve) && alphaCurve)
			m_programmable.m_alphaCurve = alphaCurve;
	}

	DataEncoder fixedFunction;
	if (encoder.getSubEncoder(cms_fixedFunctionField, fixedFunction))
	{
		fixedFunction.getColor("color", m_fixedFunction.m_color);
		std::string equation;
		// Without an equation selection, only the colour can change; the equation, distances and
		// density stay as they were.
		if (fixedFunction.getStringSelection("equation", equation))
		{
			if (equation == cms_linearText)
			{
				m_fixedFunction.m_equation = FE_linear;
				// Only the fields that the chosen equation uses are read; the others keep their
				// earlier values.
				fixedFunction.getFloat("start", m_fixedFunction.m_start);
				fixedFunction.getFloat("end", m_fixedFunction.m_end);
			}
			else
			{
				// Any text other than "linear" or "exp", an unknown name included, becomes
				// exponential squared.
				m_fixedFunction.m_equation = equation == cms_exponentialText ? FE_exponential : FE_exponentialSquared;
				fixedFunction.getFloat("density", m_fixedFunction.m_density);
			}
		}
	}
}
