#ifndef INCLUDED_UiExpressionKinds_H
#define INCLUDED_UiExpressionKinds_H

// What the three expression families share, so that each family's file holds only its table
// of kinds and what its kinds compute: the reading, editing and copying of a family by its
// table, and the shapes of the kinds (one operand, two operands, a label).

#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/expression/UiExpression_Boolean.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <vector>

namespace UiExpressionKinds
{
	char const * const cms_typeEntry = "type";
	char const * const cms_labelEntry = "label";
	char const * const cms_operandEntry = "expr";
	char const * const cms_lhsEntry = "lhs";
	char const * const cms_rhsEntry = "rhs";

	// One level of a tree being read. Every family's create holds one, so a file that nests
	// its blocks deeper than UiExpression::cms_maximumDepth is refused instead of running the
	// stack out.
	class ReadDepth
	{
	public:
		explicit ReadDepth(DataFileReadInterface & reader);
		~ReadDepth();
		ReadDepth(ReadDepth const &) = delete;
		ReadDepth & operator=(ReadDepth const &) = delete;
	};

	// A kind of a family: its block's tag, its keyword, and how to read it or make it empty.
	template <typename Base>
	struct Kind
	{
		Tag tag;
		char const * keyword;
		std::shared_ptr<Base> (*read)(DataFileReadInterface & reader);
		std::shared_ptr<Base> (*make)();
	};

	// The kind whose tag is next; any other tag (none, at the end of a form) is fatal.
	template <typename Base, size_t count>
	std::shared_ptr<Base> create(Kind<Base> const (&kinds)[count], DataFileReadInterface & reader)
	{
		ReadDepth const depth(reader);
		Tag const tag = reader.getCurrentTag();
		for (Kind<Base> const & kind : kinds)
			if (kind.tag == tag)
				return kind.read(reader);
		DataFileUtilities::reportUnknownTag(reader);
	}

	// The first kind is the family's default node, kept without decoding when the record
	// names no kind (or none of the keywords, which match exactly).
	template <typename Base, size_t count>
	void decode(Kind<Base> const (&kinds)[count], std::shared_ptr<Base> & out, DataEncoder const & encoder)
	{
		std::shared_ptr<Base> node;
		std::string type;
		if (encoder.getStringSelection(cms_typeEntry, type))
		{
			for (Kind<Base> const & kind : kinds)
				if (type == kind.keyword)
				{
					node = kind.make();
					node->decodeData(encoder);
					break;
				}
		}
		out = node ? node : kinds[0].make();
	}

	// The choices are the keywords in table order; an empty node selects the first.
	template <typename Base, size_t count>
	void encode(Kind<Base> const (&kinds)[count], std::shared_ptr<Base> const & node, CrcString const & domain, DataEncoder & encoder)
	{
		std::vector<CrcString> choices;
		for (Kind<Base> const & kind : kinds)
			choices.push_back(CrcString(kind.keyword));
		encoder.setStringSelection(cms_typeEntry, choices, CrcString(node ? node->getTypeName() : kinds[0].keyword));
		if (node)
			node->encodeData(encoder, domain);
	}

	template <typename Family>
	void encodeOperand(DataEncoder & encoder, char const * const name, std::shared_ptr<Family> const & operand, CrcString const & domain)
	{
		DataEncoder record;
		Family::encode(operand, domain, record);
		encoder.setSubEncoder(name, record);
	}

	// An absent record reads as an empty one, which decodes to the family's default node.
	template <typename Family>
	void decodeOperand(DataEncoder const & encoder, char const * const name, std::shared_ptr<Family> & operand)
	{
		DataEncoder record;
		static_cast<void>(encoder.getSubEncoder(name, record));
		Family::decode(operand, record);
	}

	// A kind with one operand of the family Operand, stored as a form around the operand's
	// block. Derived gives cms_tag, cms_keyword and cms_describePrefix ("abs(", "(NOT ").
	template <typename Derived, typename Base, typename Operand>
	class UnaryKind : public Base
	{
	public:
		UnaryKind() = default;

		explicit UnaryKind(std::shared_ptr<Operand> const & operand) :
			m_operand(operand)
		{
		}

		static std::shared_ptr<Base> read(DataFileReadInterface & reader)
		{
			std::shared_ptr<Derived> const node = std::make_shared<Derived>();
			reader.enterForm(Derived::cms_tag);
			node->m_operand = Operand::create(reader);
			reader.exitForm();
			return node;
		}

		static std::shared_ptr<Base> make()
		{
			return std::make_shared<Derived>();
		}

		std::string describe() const override
		{
			return Derived::cms_describePrefix + m_operand->describe() + ")";
		}

		void save(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(Derived::cms_tag);
			m_operand->save(writer);
			writer.exitForm();
		}

		void validate(CrcString const & pageName, CrcString const & domain, std::string const & controlPath) const override
		{
			m_operand->validate(pageName, domain, controlPath);
		}

		char const * getTypeName() const override
		{
			return Derived::cms_keyword;
		}

		void decodeData(DataEncoder const & encoder) override
		{
			decodeOperand(encoder, cms_operandEntry, m_operand);
		}

		void encodeData(DataEncoder & encoder, CrcString const & domain) const override
		{
			encodeOperand(encoder, cms_operandEntry, m_operand, domain);
		}

		std::shared_ptr<Base> clone() const override
		{
			std::shared_ptr<Derived> const copy = std::make_shared<Derived>();
			copy->m_operand = m_operand->clone();
			return copy;
		}

	protected:
		std::shared_ptr<Operand> m_operand;
	};

	// A kind with two operands of the family Operand, stored as a form around the left
	// block, then the right one. Derived gives cms_tag, cms_keyword and cms_infix (" AND ").
	template <typename Derived, typename Base, typename Operand>
	class BinaryKind : public Base
	{
	public:
		static std::shared_ptr<Base> read(DataFileReadInterface & reader)
		{
			std::shared_ptr<Derived> const node = std::make_shared<Derived>();
			reader.enterForm(Derived::cms_tag);
			node->m_lhs = Operand::create(reader);
			node->m_rhs = Operand::create(reader);
			reader.exitForm();
			return node;
		}

		static std::shared_ptr<Base> make()
		{
			return std::make_shared<Derived>();
		}

		std::string describe() const override
		{
			return "(" + m_lhs->describe() + Derived::cms_infix + m_rhs->describe() + ")";
		}

		void save(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(Derived::cms_tag);
			m_lhs->save(writer);
			m_rhs->save(writer);
			writer.exitForm();
		}

		void validate(CrcString const & pageName, CrcString const & domain, std::string const & controlPath) const override
		{
			m_lhs->validate(pageName, domain, controlPath);
			m_rhs->validate(pageName, domain, controlPath);
		}

		char const * getTypeName() const override
		{
			return Derived::cms_keyword;
		}

		void decodeData(DataEncoder const & encoder) override
		{
			decodeOperand(encoder, cms_lhsEntry, m_lhs);
			decodeOperand(encoder, cms_rhsEntry, m_rhs);
		}

		void encodeData(DataEncoder & encoder, CrcString const & domain) const override
		{
			encodeOperand(encoder, cms_lhsEntry, m_lhs, domain);
			encodeOperand(encoder, cms_rhsEntry, m_rhs, domain);
		}

		std::shared_ptr<Base> clone() const override
		{
			std::shared_ptr<Derived> const copy = std::make_shared<Derived>();
			copy->m_lhs = m_lhs->clone();
			copy->m_rhs = m_rhs->clone();
			return copy;
		}

	protected:
		std::shared_ptr<Operand> m_lhs;
		std::shared_ptr<Operand> m_rhs;
	};

	// A kind over two numbers that asks both, left first, and combines them with
	// Derived::combine: the comparisons (a boolean) and the plain arithmetic (a number).
	template <typename Derived, typename Base, typename Result>
	class NumericCombiningKind : public BinaryKind<Derived, Base, UiExpression::Numeric>
	{
	public:
		Result evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			float const lhs = this->m_lhs->evaluate(parameterInterface, suffix);
			float const rhs = this->m_rhs->evaluate(parameterInterface, suffix);
			return Derived::combine(lhs, rhs);
		}
	};

	// A kind that asks one label, stored as a chunk holding its text. Derived gives cms_tag,
	// cms_keyword, cms_parameterType (the labels it may name) and cms_unknownLabelWarning
	// (page name, control path, label).
	template <typename Derived, typename Base>
	class LabelKind : public Base
	{
	public:
		LabelKind() = default;

		explicit LabelKind(CrcString const & label) :
			m_label(label)
		{
		}

		static std::shared_ptr<Base> read(DataFileReadInterface & reader)
		{
			std::shared_ptr<Derived> const node = std::make_shared<Derived>();
			reader.enterChunk(Derived::cms_tag);
			reader.readString(node->m_label);
			reader.exitChunk();
			return node;
		}

		static std::shared_ptr<Base> make()
		{
			return std::make_shared<Derived>();
		}

		std::string describe() const override
		{
			return m_label.getStdString();
		}

		void save(DataFileWriteInterface & writer) const override
		{
			writer.insertChunk(Derived::cms_tag);
			writer.writeString(m_label, cms_labelEntry);
			writer.exitChunk();
		}

		void validate(CrcString const & pageName, CrcString const & domain, std::string const & controlPath) const override
		{
			if (UiParameterTable::hasLabel(Derived::cms_parameterType, domain, m_label))
				return;
			ErrorReporter::setFileAndLine(__FILE__, __LINE__);
			ErrorReporter::warning(Derived::cms_unknownLabelWarning, pageName.getString(), controlPath.c_str(), m_label.getString());
		}

		char const * getTypeName() const override
		{
			return Derived::cms_keyword;
		}

		void decodeData(DataEncoder const & encoder) override
		{
			static_cast<void>(encoder.getStringSelection(cms_labelEntry, m_label));
		}

		void encodeData(DataEncoder & encoder, CrcString const & domain) const override
		{
			encoder.setStringSelection(cms_labelEntry, UiParameterTable::getLabelChoices(Derived::cms_parameterType, domain), m_label);
		}

		std::shared_ptr<Base> clone() const override
		{
			return std::make_shared<Derived>(m_label);
		}

	protected:
		CrcString m_label;
	};
}

#endif
