# Turns one form description into a C++ source that registers its text.
file(READ ${IN} text)
set(delim "__quarnel_form__")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n#include \"platform/Classes.h\"\nnamespace {\nconst bool registered = RegisterFormResource(R\"${delim}(${text})${delim}\");\n}\n")
