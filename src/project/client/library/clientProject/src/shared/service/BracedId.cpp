/*
 * Strips one enclosing brace pair: "{ab}" gives "ab", while "{" stays "{".
 */
#include "shared/service/BracedId.h"

std::string BracedId::removeBraces(std::string const & text)
{
	if (text.size() >= 2 && text.front() == '{' && text.back() == '}')
		return text.substr(1, text.size() - 2);
	return text;
}
