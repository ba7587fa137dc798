#pragma once
// The server's character sets as a text column's description names them, and what a CHAR
// value of a multi-byte set looks like as the client delivers it: its declared characters
// followed by blanks up to its length in bytes, which is the declared length times the
// most bytes a character of the set can take.

#include <cstddef>
#include <string>

// The character set of a CHAR or VARCHAR column: the low byte of its sub-type (the high
// byte names the collation).
int CharacterSetOf(short sqlSubType) noexcept;
// The most bytes one character of the set takes; 1 for the single-byte sets, NONE and
// OCTETS, and for a set this layer does not know.
int MostBytesPerCharacter(int characterSet) noexcept;
// A CHAR value's declared length in characters, from its length in bytes.
int DeclaredCharacters(int byteLength, int characterSet) noexcept;

// A CHAR value as fetched, cut to its declared number of characters: the value's own
// characters and the blanks that fill it to that number. A single-byte set keeps every byte.
std::string FixedLengthText(const char* data, std::size_t byteLength, int characterSet);
