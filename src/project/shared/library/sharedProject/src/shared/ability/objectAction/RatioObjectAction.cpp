/*
 * Holds the five values shared by the health and mana ratio kinds and moves them between the chunk
 * file, the editor's encoder and a text description. getTag() supplies the form tag, so each
 * subclass wraps the same chunk in its own form. load reads the fields in the order write puts
 * them, so reordering one without the other misreads every saved chunk.
 */
#include "shared/ability/objectAction/RatioObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace RatioObjectActionNamespace
{
	// The single chunk version: write stamps it and load's enter is given the same tag.
	Tag const cms_ratioVersion = makeTag("0000");
	// Each label names a value both in the written chunk and in the encoder, so the file and the
	// editor use the same names.
	char const * const cs_ratioLabel = "ratio";
	char const * const cs_ofMaximumLabel = "of maximum";
	char const * const cs_allowIncreaseLabel = "allow increase";
	char const * const cs_allowDecreaseLabel = "allow decrease";
	char const * const cs_relativeLabel = "relative";
}

using namespace RatioObjectActionNamespace;

// Defaults: half of the maximum, may rise and may fall, absolute.
RatioObjectAction::RatioObjectAction() :
	ObjectAction(),
	m_ratio(0.5f),
	m_ofMaximum(true),
	m_allowIncrease(true),
	m_allowDecrease(true),
	m_relative(false)
{
}

float RatioObjectAction::getRatio() const
{
	return m_ratio;
}

bool RatioObjectAction::isOfMaximum() const
{
	return m_ofMaximum;
}

bool RatioObjectAction::allowsIncrease() const
{
	return m_allowIncrease;
}

bool RatioObjectAction::allowsDecrease() const
{
	return m_allowDecrease;
}

bool RatioObjectAction::isRelative() const
{
	return m_relative;
}

void RatioObjectAction::perform(Object &) const
{
}

void RatioObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, getTag(), cms_ratioVersion);
	writer.writeFloat(m_ratio, cs_ratioLabel);
	writer.writeBool(m_ofMaximum, cs_ofMaximumLabel);
	writer.writeBool(m_allowIncrease, cs_allowIncreaseLabel);
	writer.writeBool(m_allowDecrease, cs_allowDecreaseLabel);
	writer.writeBool(m_relative, cs_relativeLabel);
	ChunkForm::exit(writer);
}

void RatioObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, getTag(), cms_ratioVersion);
	m_ratio = reader.readFloat();
	m_ofMaximum = reader.readBool();
	m_allowIncrease = reader.readBool();
	m_allowDecrease = reader.readBool();
	m_relative = reader.readBool();
	ChunkForm::exit(reader);
}

void RatioObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getFloat(cs_ratioLabel, m_ratio);
	encoder.getBoolean(cs_ofMaximumLabel, m_ofMaximum);
	encoder.getBoolean(cs_allowIncreaseLabel, m_allowIncrease);
	encoder.getBoolean(cs_allowDecreaseLabel, m_allowDecrease);
	encoder.getBoolean(cs_relativeLabel, m_relative);
}

void RatioObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setFloat(cs_ratioLabel, m_ratio);
	encoder.setBoolean(cs_ofMaximumLabel, m_ofMaximum);
	encoder.setBoolean(cs_allowIncreaseLabel, m_allowIncrease);
	encoder.setBoolean(cs_allowDecreaseLabel, m_allowDecrease);
	encoder.setBoolean(cs_relativeLabel, m_relative);
}

std::string RatioObjectAction::describe() const
{
	char buffer[1024];
	// The two allow flags are left out of the description. %g prints 0.5 as "0.5", so the defaults
	// read "<class name> 0.5 of maximum (absolute)".
	return FormattedString<1024>::sprintf(buffer, "%s %g %s %s", getName(), static_cast<double>(m_ratio), m_ofMaximum ? "of maximum" : "of current", m_relative ? "(relative)" : "(absolute)");
}

void RatioObjectAction::validate(CrcString const &, void *) const
{
}
