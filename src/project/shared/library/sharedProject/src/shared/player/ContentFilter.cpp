#include "shared/player/ContentFilter.h"

#include "shared/player/PlayerTextLetters.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/file/FileSystem.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace ContentFilterNamespace
{
	std::vector<std::string> ms_words;

	// Kept across calls, cleared and never freed, so a check allocates nothing once they
	// have grown to the longest text.
	std::string ms_cleanLetters;
	// Grown to the longest text and never shrunk: only the first letters of a call are used.
	std::vector<char> ms_censorLetters;
	std::vector<size_t> ms_censorPositions;

	// Keeps letters outside braces; braces and what they enclose, and every other byte, are
	// skipped.
	class LetterRule
	{
	public:
		bool keep(char const c)
		{
			if (m_inBraces)
			{
				if (c == '}')
					m_inBraces = false;
				return false;
			}
			if (c == '{')
			{
				m_inBraces = true;
				return false;
			}
			return PlayerTextLetters::isLetter(c);
		}

	private:
		bool m_inBraces = false;
	};
}

using namespace ContentFilterNamespace;

char const * const ContentFilter::cms_fileName = "system/content_filter.tab";

void ContentFilter::install()
{
	ProjectInitializeChain::add(load, "ContentFilter");
}

void ContentFilter::load()
{
	ms_words.clear();
	CrcString const name(cms_fileName);
	if (!FileSystem::exists(name, true))
		return;

	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataTable const> const table = DataTableList::fetch(name);
	// No header row: row 0 is a word like every other.
	if (table->getNumberOfColumns() == 1)
		for (int32 row = 0; row < table->getNumberOfRows(); ++row)
		{
			std::string const & word = table->getString(row, 0);
			if (!word.empty())
				ms_words.push_back(word);
		}
	std::sort(ms_words.begin(), ms_words.end());
}

bool ContentFilter::isClean(std::string const & text)
{
	ms_cleanLetters.clear();
	LetterRule rule;
	for (char const c : text)
		if (rule.keep(c))
			ms_cleanLetters.push_back(PlayerTextLetters::toLower(c));

	for (std::string const & word : ms_words)
		if (word.size() <= ms_cleanLetters.size() && ms_cleanLetters.find(word) != std::string::npos)
			return false;
	return true;
}

void ContentFilter::censor(std::string & text)
{
	if (ms_censorLetters.size() < text.size())
	{
		ms_censorLetters.resize(text.size());
		ms_censorPositions.resize(text.size());
	}
	char * const letters = ms_censorLetters.data();
	size_t * const positions = ms_censorPositions.data();
	size_t count = 0;
	LetterRule rule;
	for (size_t i = 0; i < text.size(); ++i)
	{
		char const c = PlayerTextLetters::toLower(text[i]);
		if (rule.keep(c))
		{
			letters[count] = c;
			positions[count] = i;
			++count;
		}
	}

	std::string_view const searched(letters, count);
	for (std::string const & word : ms_words)
	{
		// Each search resumes after the occurrence just starred: the stars leave nothing
		// before it or overlapping it that a new search from the start could find, and a
		// restart would read a long line once per occurrence.
		size_t from = 0;
		while (count >= word.size() && from <= count - word.size())
		{
			size_t const found = searched.find(word, from);
			if (found == std::string_view::npos)
				break;
			for (size_t letter = found; letter < found + word.size(); ++letter)
			{
				letters[letter] = '*';
				text[positions[letter]] = '*';
			}
			from = found + word.size();
		}
	}
}

std::vector<std::string> const & ContentFilter::getWords()
{
	return ms_words;
}
