#ifndef INCLUDED_PlayerTextLetters_H
#define INCLUDED_PlayerTextLetters_H

// The letters of player text, "A" to "Z" and "a" to "z", by byte value. Never the C library's
// locale functions: a char of 128 and above is a negative argument to them.
namespace PlayerTextLetters
{
	inline bool isUpper(char const c)
	{
		return c >= 'A' && c <= 'Z';
	}

	inline bool isLower(char const c)
	{
		return c >= 'a' && c <= 'z';
	}

	inline bool isLetter(char const c)
	{
		return isUpper(c) || isLower(c);
	}

	inline char toLower(char const c)
	{
		return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
	}

	inline char toUpper(char const c)
	{
		return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
	}
}

#endif
