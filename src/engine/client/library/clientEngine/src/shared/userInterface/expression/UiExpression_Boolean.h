#ifndef INCLUDED_UiExpression_Boolean_H
#define INCLUDED_UiExpression_Boolean_H

#include <memory>
#include <string>

class CrcString;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class UiParameterInterface;

// Small typed expression trees that a control evaluates against its page's parameter
// interface: its visibility expression is a boolean tree whose comparisons take numeric and
// string operands. Every node kind has a data-file block named by a tag (a form for the kinds
// with operands, a chunk for constants and labels) with no version level: the tag alone names
// the kind, within the family being read ("CNST" and "ILBL" mean different kinds in the
// numeric and the string family). A tree is built once and never changed; nodes are shared,
// and clone makes a copy that shares nothing.
//
// Reading recurses once per level, so trees nested deeper than cms_maximumDepth are refused
// as a format error naming the file. An unknown tag, or a missing operand, is the fatal
// unknown-tag report, on purpose: a page that does not read cannot be shown.
namespace UiExpression
{
	constexpr int cms_maximumDepth = 64;

	// The operations every node has.
	class Generic
	{
	public:
		virtual ~Generic();

		// A readable rendering of the subtree, as "(a AND (NOT b))".
		virtual std::string describe() const = 0;
		// The node as one data-file block.
		virtual void save(DataFileWriteInterface & writer) const = 0;
		// Warns about labels the page's domain does not know, and empty nodes.
		virtual void validate(CrcString const & pageName, CrcString const & domain, std::string const & controlPath) const = 0;
		// The kind's keyword, as the editing record's "type" names it.
		virtual char const * getTypeName() const = 0;
		// The node's own fields to and from an editing record.
		virtual void decodeData(DataEncoder const & encoder) = 0;
		virtual void encodeData(DataEncoder & encoder, CrcString const & domain) const = 0;
	};

	class Boolean : public Generic
	{
	public:
		// Reads one boolean block at the reader's position.
		static std::shared_ptr<Boolean> create(DataFileReadInterface & reader);
		// A label node, inside a NOT when inverted; empty for an empty label.
		static std::shared_ptr<Boolean> createFromLabel(CrcString const & label, bool invert);
		// The tree an editing record describes; a record without a known "type" gives a false node.
		static void decode(std::shared_ptr<Boolean> & out, DataEncoder const & encoder);
		// The kind choice "type" and the node's fields; an empty pointer selects "<null>".
		static void encode(std::shared_ptr<Boolean> const & node, CrcString const & domain, DataEncoder & encoder);

		// The suffix is handed down to every operand.
		virtual bool evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const = 0;
		virtual std::shared_ptr<Boolean> clone() const = 0;
	};

	class Numeric;
	class String;
}

#endif
