/*
 * Implements the comparison shape for int32 and float right-hand values: a comparison code and a
 * right-hand value travel through the data file, the editor encoder and the description, and
 * compare applies the code with the object's value on the left. The overloads in the namespace
 * pick the int or float reader, writer, encoder field and comparer, so the template bodies are the
 * same for both types. load and write branch on getLayout in the same way, so a kind's layout must
 * be the same when a file is read as when it was written.
 */
#include "shared/objectPrerequisite/ComparisonObjectPrerequisite.h"

#include "shared/core/CrcString.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

#include <type_traits>

namespace ComparisonObjectPrerequisiteNamespace
{
	Tag const cms_comparisonVersion = makeTag("0000");
	Tag const cms_comparisonDataTag = makeTag("DATA");

	char const * const cms_comparisonOperatorLabel = "operator";
	char const * const cms_comparisonRhsLabel = "rhs";
	char const * const cms_comparisonTypeLabel = "comparisonType";

	// Overloaded on the right-hand type so the template's calls resolve to the int or float
	// variant at compile time.
	void readComparisonRhs(DataFileReadInterface & reader, int32 & rhs)
	{
		rhs = reader.readInt32();
	}

	void readComparisonRhs(DataFileReadInterface & reader, float & rhs)
	{
		rhs = reader.readFloat();
	}

	void writeComparisonRhs(DataFileWriteInterface & writer, int32 const rhs)
	{
		writer.writeInt32(rhs, cms_comparisonRhsLabel);
	}

	void writeComparisonRhs(DataFileWriteInterface & writer, float const rhs)
	{
		writer.writeFloat(rhs, cms_comparisonRhsLabel);
	}

	void encodeComparisonRhs(DataEncoder & encoder, int32 const rhs)
	{
		encoder.setInteger(cms_comparisonRhsLabel, rhs);
	}

	void encodeComparisonRhs(DataEncoder & encoder, float const rhs)
	{
		encoder.setFloat(cms_comparisonRhsLabel, rhs);
	}

	void decodeComparisonRhs(DataEncoder const & encoder, int32 & rhs)
	{
		// The field goes into an int copy first, so a missing field leaves rhs as it was; a rhs of
		// 5 stays 5 when getInteger fails.
		int value = rhs;
		if (encoder.getInteger(cms_comparisonRhsLabel, value))
			rhs = value;
	}

	void decodeComparisonRhs(DataEncoder const & encoder, float & rhs)
	{
		encoder.getFloat(cms_comparisonRhsLabel, rhs);
	}

	bool compareComparisonValues(int32 const value, int32 const type, int32 const rhs)
	{
		return ObjectPrerequisite::compareIntegers(value, type, rhs);
	}

	bool compareComparisonValues(float const value, int32 const type, float const rhs)
	{
		return ObjectPrerequisite::compareFloats(value, type, rhs);
	}
}

using namespace ComparisonObjectPrerequisiteNamespace;

template <typename Value>
ComparisonObjectPrerequisite<Value>::ComparisonObjectPrerequisite() :
	ObjectPrerequisite(),
	m_comparisonType(CT_less),
	m_rhs(0)
{
}

template <typename Value>
int32 ComparisonObjectPrerequisite<Value>::getComparisonType() const
{
	return m_comparisonType;
}

template <typename Value>
Value ComparisonObjectPrerequisite<Value>::getRhs() const
{
	return m_rhs;
}

template <typename Value>
void ComparisonObjectPrerequisite<Value>::set(int32 const comparisonType, Value const rhs)
{
	m_comparisonType = comparisonType;
	m_rhs = rhs;
}

template <typename Value>
typename ComparisonObjectPrerequisite<Value>::Layout ComparisonObjectPrerequisite<Value>::getLayout() const
{
	return L_form;
}

template <typename Value>
void ComparisonObjectPrerequisite<Value>::load(DataFileReadInterface & reader)
{
	reader.enterForm(getTag());
	if (reader.getCurrentTag() != cms_comparisonVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);

	Layout const layout = getLayout();
	if (layout == L_chunk)
		reader.enterChunk(cms_comparisonVersion);
	else
	{
		reader.enterForm(cms_comparisonVersion);
		reader.enterChunk(cms_comparisonDataTag);
	}
	std::string word;
	// Only L_form reads the rhs first; L_wordFirstForm shares the form nesting with L_form but the
	// field order with L_chunk.
	if (layout == L_form)
	{
		readComparisonRhs(reader, m_rhs);
		reader.readString(word);
	}
	else
	{
		reader.readString(word);
		readComparisonRhs(reader, m_rhs);
	}
	reader.exitChunk();
	if (layout != L_chunk)
		reader.exitForm();
	// The word is turned into a code after the version level is left but while the type form is
	// still open; the file name goes along for the report of an unknown word.
	m_comparisonType = ObjectPrerequisite::getComparisonType(word, reader.getFileName());
	reader.exitForm();
}

template <typename Value>
bool ComparisonObjectPrerequisite<Value>::compare(Value const value) const
{
	return compareComparisonValues(value, m_comparisonType, m_rhs);
}

template <typename Value>
std::string ComparisonObjectPrerequisite<Value>::describe() const
{
	char buffer[1024];
	// The float is widened to double for the %f argument, so a rhs of 2.5 prints as 2.500000; the
	// int case prints with %d.
	if constexpr (std::is_same_v<Value, float>)
		FormattedString<1024>::sprintf(buffer, "%s %s %f", getName(), getComparisonSymbol(m_comparisonType).getString(), static_cast<double>(m_rhs));
	else
		FormattedString<1024>::sprintf(buffer, "%s %s %d", getName(), getComparisonSymbol(m_comparisonType).getString(), m_rhs);
	return buffer;
}

template <typename Value>
void ComparisonObjectPrerequisite<Value>::encodeData(DataEncoder & encoder, void *) const
{
	// The selection offers every comparison symbol, with the current one selected.
	encoder.setStringSelection(cms_comparisonOperatorLabel, getComparisonSymbols(), getComparisonSymbol(m_comparisonType));
	encodeComparisonRhs(encoder, m_rhs);
}

template <typename Value>
void ComparisonObjectPrerequisite<Value>::decodeData(DataEncoder const & encoder, void *)
{
	CrcString symbol;
	// Only a present selection changes the code; the rhs is decoded on its own, so either field
	// can be absent without touching the other.
	if (encoder.getStringSelection(cms_comparisonOperatorLabel, symbol))
		m_comparisonType = getComparisonTypeFromSymbol(symbol);
	decodeComparisonRhs(encoder, m_rhs);
}

template <typename Value>
void ComparisonObjectPrerequisite<Value>::write(DataFileWriteInterface & writer) const
{
	// Mirrors load's nesting and field order for each layout.
	Layout const layout = getLayout();
	writer.insertForm(getTag());
	if (layout == L_chunk)
		writer.insertChunk(cms_comparisonVersion);
	else
	{
		writer.insertForm(cms_comparisonVersion);
		writer.insertChunk(cms_comparisonDataTag);
	}
	if (layout == L_form)
	{
		writeComparisonRhs(writer, m_rhs);
		writer.writeString(getComparisonName(m_comparisonType), cms_comparisonTypeLabel);
	}
	else
	{
		writer.writeString(getComparisonName(m_comparisonType), cms_comparisonTypeLabel);
		writeComparisonRhs(writer, m_rhs);
	}
	writer.exitChunk();
	if (layout != L_chunk)
		writer.exitForm();
	writer.exitForm();
}

// The template bodies live in this file, so only these two instantiations, int32 and float, can be
// used.
template class ComparisonObjectPrerequisite<int32>;
template class ComparisonObjectPrerequisite<float>;
