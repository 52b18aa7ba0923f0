#ifndef INCLUDED_ClientTextDisplayWidthValidator_H
#define INCLUDED_ClientTextDisplayWidthValidator_H

// The client's check that a display text fits its field: the configuration section
// "ClientProject/ClientTextDisplayWidthValidator" names, for a field key, the largest text
// style ("<key>_largestTextStyle"), the width ("<key>_maximumWidth") and the lines
// ("<key>_maximumLines", default 1) it may take; a field without a style or a width is not
// checked. Installed into the game library's hook until the ExitChain runs.
class ClientTextDisplayWidthValidator
{
public:
	static void install();

private:
	static void remove();
};

#endif
