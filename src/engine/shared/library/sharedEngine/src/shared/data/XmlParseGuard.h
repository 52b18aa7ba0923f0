#ifndef INCLUDED_XmlParseGuard_H
#define INCLUDED_XmlParseGuard_H

#include <rapidxml.hpp>

// rapidxml parses recursively, a few stack frames for every level of element nesting, so a
// file nested deeply enough would run any thread out of stack inside the parser. This guard
// watches rapidxml's own recursion instead of reading the text a second time (a second reader
// of the markup can disagree with the parser, and then waves a file through):
//
// - rapidxml asks for node memory in blocks, each holding a bounded number of elements. At
//   every request the guard measures the stack the parse is using. The stack one level of
//   nesting takes is measured once, on rapidxml's parse of two small probes whose memory runs
//   out at known levels, so a request's stack says how deep the parse is there.
// - A request deeper than the limit stops the parse at once: between two requests the parse
//   can only go one block's worth of elements deeper, far from the end of any stack.
// - A parse that finished and came near the limit at some request has its tree measured:
//   the parser's own tree, so the answer cannot differ from what the parser built.
class XmlParseGuard
{
public:
	// Raised when the elements of the text nest deeper than the limit.
	struct NestedTooDeeply
	{
	};

	// Parses the NUL-terminated text in place into an empty document, with the reader's
	// flags. Raises rapidxml::parse_error as rapidxml does, or NestedTooDeeply.
	static void parse(rapidxml::xml_document<char> & document, char * text, int maximumNesting);
};

#endif
