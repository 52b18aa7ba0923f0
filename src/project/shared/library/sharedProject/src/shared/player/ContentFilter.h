#ifndef INCLUDED_ContentFilter_H
#define INCLUDED_ContentFilter_H

#include <string>
#include <vector>

// The words that must not appear in character names and that chat shows starred out, read
// from "system/content_filter.tab" (a data table of one column and no header: every row's cell
// is a word) at every run of the ProjectInitializeChain. No file, or a first row of another
// number of columns, leaves the list empty without a report.
//
// A text is looked at through its letters only: "A" to "Z" and "a" to "z", lower-cased; every
// other byte, and everything between braces (markup), is skipped. So "b a.d", "b4a7d" and
// "b{#ff0000}ad" all read as "bad". A listed word with a capital letter never matches.
//
// Both checks reuse static buffers: they are not reentrant and belong to the main thread.
class ContentFilter
{
public:
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain, "ContentFilter"; there is no remove step.
	static void install();

	// False when a listed word occurs in the text's letters.
	static bool isClean(std::string const & text);
	// Replaces every letter that belongs to an occurrence of a listed word by "*", in place;
	// every other byte keeps its place and value.
	static void censor(std::string & text);

	// Byte-wise ascending, duplicates kept, no empty words.
	static std::vector<std::string> const & getWords();

private:
	static void load();
};

#endif
