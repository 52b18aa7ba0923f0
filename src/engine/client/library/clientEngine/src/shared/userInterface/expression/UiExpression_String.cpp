/*
 * The string family of expression nodes: a text constant and a string parameter label, the
 * operands of the boolean string-equality test. Both evaluate functions return a reference rather
 * than a copy. The constant returns its own member; the label returns whatever the parameter
 * interface hands back. The cms_stringKinds table and the String::create, decode and encode
 * functions follow the same pattern as the numeric and boolean families.
 */
#include "shared/userInterface/expression/UiExpression_String.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/expression/UiExpressionKinds.h"

namespace UiExpression_StringNamespace
{
	using UiExpression::String;
	using namespace UiExpressionKinds;

	// The one entry name for a constant's text, used both in the data-file chunk and in the
	// editing record.
	char const * const cms_stringEntry = "string";
	// A description holds at most this much of a constant's text.
	size_t const cms_maximumDescribedLength = 1022;

	class ConstantExpression : public String
	{
	public:
		static constexpr Tag cms_tag = makeTag("CNST");

		ConstantExpression() = default;

		explicit ConstantExpression(std::string const & text) :
			m_text(text)
		{
		}

		static std::shared_ptr<String> read(DataFileReadInterface & reader)
		{
			// The node is made first so the text can be read straight into its member.
			std::shared_ptr<ConstantExpression> const node = std::make_shared<ConstantExpression>();
			reader.enterChunk(cms_tag);
			reader.readString(node->m_text);
			reader.exitChunk();
			return node;
		}

		static std::shared_ptr<String> make()
		{
			return std::make_shared<ConstantExpression>();
		}

		std::string describe() const override
		{
			// substr clamps to the text's length: a 2000-character text shows its first 1022
			// characters, while a shorter one is returned whole.
			return m_text.substr(0, cms_maximumDescribedLength);
		}

		void save(DataFileWriteInterface & writer) const override
		{
			writer.insertChunk(cms_tag);
			writer.writeString(m_text, cms_stringEntry);
			writer.exitChunk();
		}

		void validate(CrcString const &, CrcString const &, std::string const &) const override
		{
		}

		char const * getTypeName() const override
		{
			return "constant";
		}

		void decodeData(DataEncoder const & encoder) override
		{
			// getString's return value is discarded.
			static_cast<void>(encoder.getString(cms_stringEntry, m_text));
		}

		void encodeData(DataEncoder & encoder, CrcString const &) const override
		{
			encoder.setString(cms_stringEntry, m_text);
		}

		std::string const & evaluate(UiParameterInterface &, std::string const &) const override
		{
			// The reference is to the node's own member, so it stays valid only while this node is
			// alive.
			return m_text;
		}

		std::shared_ptr<String> clone() const override
		{
			return std::make_shared<ConstantExpression>(m_text);
		}

	private:
		std::string m_text;
	};

	// Its chunk tag is the integer label's; the family being read tells them apart.
	class StringLabelExpression : public LabelKind<StringLabelExpression, String>
	{
	public:
		static constexpr Tag cms_tag = makeTag("ILBL");
		static constexpr char const * cms_keyword = "string label";
		static constexpr uint32 cms_parameterType = UiParameterTable::T_string;
		static constexpr char const * cms_unknownLabelWarning = "UiControl::validate(%s): '%s' uses unknown string parameter '%s'";

		using LabelKind::LabelKind;

		std::string const & evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			// The reference comes from the interface and may change on the next string query, so
			// copy it before asking again.
			return parameterInterface.getStringWithSuffix(m_label, suffix);
		}
	};

	// In the order of the editing record's choices; the first is the default node.
	Kind<String> const cms_stringKinds[] = {
		{ConstantExpression::cms_tag, "constant", &ConstantExpression::read, &ConstantExpression::make},
		{StringLabelExpression::cms_tag, StringLabelExpression::cms_keyword, &StringLabelExpression::read, &StringLabelExpression::make},
	};
}

using namespace UiExpression_StringNamespace;

std::shared_ptr<UiExpression::String> UiExpression::String::create(DataFileReadInterface & reader)
{
	// The reader must be positioned at one string block; the tag found there picks the kind from
	// cms_stringKinds.
	return UiExpressionKinds::create(cms_stringKinds, reader);
}

void UiExpression::String::decode(std::shared_ptr<String> & out, DataEncoder const & encoder)
{
	UiExpressionKinds::decode(cms_stringKinds, out, encoder);
}

void UiExpression::String::encode(std::shared_ptr<String> const & node, CrcString const & domain, DataEncoder & encoder)
{
	UiExpressionKinds::encode(cms_stringKinds, node, domain, encoder);
}
