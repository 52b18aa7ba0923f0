/*
 * Reads, writes, edits and describes the single switch of the Boolean kinds, with each kind naming
 * its key through getKey. load and write mirror each other in one version chunk, and decodeData
 * and encodeData move the same value through the editor.
 */
#include "shared/objectAction/BooleanObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace BooleanObjectActionNamespace
{
	Tag const cms_booleanActionVersion = makeTag("0000");
}

using namespace BooleanObjectActionNamespace;

BooleanObjectAction::BooleanObjectAction(bool const defaultValue) :
	ObjectAction(),
	m_value(defaultValue)
{
}

bool BooleanObjectAction::getValue() const
{
	return m_value;
}

void BooleanObjectAction::setValue(bool const value)
{
	m_value = value;
}

void BooleanObjectAction::perform(Object &) const
{
}

void BooleanObjectAction::write(DataFileWriteInterface & writer) const
{
	// Writes the value under the kind's key so the file labels it; load reads it back by position
	// only.
	ChunkForm::insert(writer, getTag(), cms_booleanActionVersion);
	writer.writeBool(m_value, getKey());
	ChunkForm::exit(writer);
}

void BooleanObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, getTag(), cms_booleanActionVersion);
	m_value = reader.readBool();
	ChunkForm::exit(reader);
}

void BooleanObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getBoolean(getKey(), m_value);
}

void BooleanObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setBoolean(getKey(), m_value);
}

std::string BooleanObjectAction::describe() const
{
	// For a kind named "X" holding true, this yields "X true".
	return std::string(getName()) + (m_value ? " true" : " false");
}

void BooleanObjectAction::validate(CrcString const &, void *) const
{
}
