/*
 * Fills in the parameters of a template. Parameters::substitute() walks a YAML value and rebuilds
 * it, and a text or key that holds a '$' goes through expand(). That hands what follows the '$' to
 * an Expression, which evaluates it and tells through rest() how far it read, so that expand() can
 * go on from there. Inside Expression, sum(), product(), unary() and atom() call one another from
 * the loosest binding to the tightest, and all of them move the same _rest forward. Names are
 * looked up from the innermost Parameters outwards, and faults in an expression are thrown as
 * ContentError with the origin of the text.
 */
#include "engine/content/parameters.h"

#include <algorithm>
#include <cctype>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

bool starts_name(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Evaluates one expression by recursive descent, moving through the text as it goes.
class Expression {
public:
    // Keeps a view and two references, so the text, the parameters and the origin must outlive the
    // expression.
    Expression(std::string_view text, const Parameters& parameters, const Origin& origin)
        : _rest(text), _parameters(parameters), _origin(origin) {}

    std::string_view rest() const { return _rest; }

    /// What follows a '$': a bracketed expression or a bare name.
    Value reference() { return _rest.starts_with('(') ? atom() : lookup(name()); }

private:
    [[noreturn]] void fail(const std::string& problem) const { throw ContentError(_origin, problem); }

    // Drops leading spaces even when the token does not match, so atom() can look straight at
    // _rest after a failed take(). Only the prefix is compared: where one token begins another,
    // the longer must be tried first.
    bool take(std::string_view token) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    // The opening bracket has already been taken; this reads up to and including the closing one.
    Value closed_by(std::string_view bracket) {
        Value inner = sum();
        if (!take(bracket)) fail("'" + std::string(bracket) + "' is missing in the expression");
        return inner;
    }

    std::string_view take_while(bool (*belongs)(char)) {
        const std::string_view run =
            _rest.substr(0, std::find_if_not(_rest.begin(), _rest.end(), belongs) - _rest.begin());
        _rest.remove_prefix(run.size());
        return run;
    }

    // Stops at the first other character. In a text, "$unit.x" is therefore the parameter unit
    // followed by ".x"; a member needs "$(unit.x)".
    std::string_view name() {
        return take_while([](char c) { return starts_name(c) || is_digit(c); });
    }

    const Value& lookup(std::string_view parameter) const {
        const Value* value = _parameters.find(parameter);
        if (!value) fail("there is no parameter '" + std::string(parameter) + "'");
        return *value;
    }

    double number(const Value& value) const {
        if (!value.is_number()) fail("the expression needs a number");
        return value.as_number();
    }

    Value combine(const Value& left, char operation, const Value& right) const {
        // A colour can only be scaled, with the colour on the left. Its alpha is put back
        // afterwards, so that darkening does not also make it more transparent.
        if (const auto color =
                left.is_text() && operation == '*' ? parse_color(left.as_text()) : std::nullopt) {
            return "#" + to_hex((*color * static_cast<float>(number(right))).with_alpha(color->a));
        }
        // Integers are worked out as doubles and turned back at the end: 7 - 2 is the integer 5,
        // but 7 - 2.0 is a double. A quotient leaves early and stays a double even for two
        // integers. The remainder takes the sign of the left side: -7 % 3 is -1.
        const double a = number(left), b = number(right);
        if (b == 0 && (operation == '/' || operation == '%')) fail("division by zero");
        if (operation == '/') return a / b;
        const double result = operation == '+'   ? a + b
                              : operation == '-' ? a - b
                              : operation == '*' ? a * b
                                                 : std::fmod(a, b);
        return left.is_integer() && right.is_integer() ? Value(to_int<std::int64_t>(result)) : Value(result);
    }

    Value sum() {
        // Folds to the left as it reads: 10 - 3 - 2 is (10 - 3) - 2 = 5.
        for (Value total = product();;) {
            const char operation = take("+") ? '+' : take("-") ? '-' : '\0';
            if (!operation) return total;
            total = combine(total, operation, product());
        }
    }

    Value product() {
        for (Value total = unary();;) {
            // Must come before "/", which would take the first stroke and leave the second to
            // unary(). The quotient is rounded down, not towards zero: -7 // 2 is floor(-3.5) =
            // -4.
            const bool whole = take("//");
            const char operation = whole || take("/") ? '/' : take("*") ? '*' : take("%") ? '%' : '\0';
            if (!operation) return total;
            total = combine(total, operation, unary());
            if (whole) total = to_int<std::int64_t>(std::floor(total.as_number()));
        }
    }

    Value unary() {
        // The sign applies to everything unary() reads next, indices and members included, so
        // -a[0] negates the element.
        if (take("-")) return combine(0, '-', unary());
        if (take("!")) return !is_truthy(unary());
        for (Value value = atom();;) {
            if (take("[")) {
                const Value key = closed_by("]");
                if (value.is_map()) {
                    // The element lives inside the value being replaced, so it is copied into a
                    // Value of its own before the assignment.
                    value = Value(value.at(key.as_text()));
                    continue;
                }
                // The range is checked before the cast drops the fraction: 1.9 picks element 1,
                // and a negative index fails instead of counting from the end.
                const double index = number(key);
                if (index < 0 || index >= static_cast<double>(value.as_list().size()))
                    fail("the index is out of range");
                value = Value(value.as_list()[static_cast<size_t>(index)]);
            } else if (take(".")) {
                // A member that is not found gives null rather than a failure, so "!" can test
                // whether an optional one was given.
                const Value* member = value.find(name());
                value = member ? Value(*member) : Value();
            } else {
                return value;
            }
        }
    }

    Value atom() {
        if (take("(")) return closed_by(")");
        // Tried before names, or "sin" would be looked up as a parameter; without a bracket right
        // behind it, it still is one. Angles are in degrees: sin(90) is 1.
        if (take("sin(")) return std::sin(number(closed_by(")")) * M_PI / 180);
        if (take("cos(")) return std::cos(number(closed_by(")")) * M_PI / 180);
        if (!_rest.empty() && starts_name(_rest[0])) return lookup(name());
        const std::string_view digits = take_while([](char c) { return is_digit(c) || c == '.'; });
        if (const auto integer = parse_int(digits)) return *integer;
        if (const auto real = parse_number(digits)) return *real;
        fail("the expression is malformed");
    }

    std::string_view _rest;
    const Parameters& _parameters;
    const Origin& _origin;
};

// Goes from '$' to '$', gathering the text between them. What a parameter's value itself contains
// is not expanded again.
Value expand(std::string_view text, const Parameters& parameters, const Origin& origin) {
    std::string result;
    for (size_t at; (at = text.find('$')) != text.npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        // A '$' that starts no name or bracket stands for itself, so "$5" needs no escape.
        if (text.empty() || (text[0] != '(' && !starts_name(text[0]))) {
            result += '$';
            continue;
        }
        Expression expression(text, parameters, origin);
        Value value = expression.reference();
        text = expression.rest();
        // With nothing before or after it, the value is returned with its own kind: "$n" for the
        // integer 3 gives an integer, and "$items" can give a whole list. Beside other text it has
        // to be a number or a text.
        if (result.empty() && text.empty()) return value;
        if (!value.is_number() && !value.is_text())
            throw ContentError(origin, "only a number or a text can stand inside a text");
        result += value.is_text() ? value.as_text() : to_text(value.as_number());
    }
    return result.append(text);
}

bool has_dollar(std::string_view text) { return text.find('$') != text.npos; }

/// Most of what templates write names no parameter, and is then copied as it stands.
bool mentions_parameters(const Value& written) {
    if (written.is_text()) return has_dollar(written.as_text());
    if (written.is_list()) {
        return std::ranges::any_of(written.as_list(),
                                   [](const Value& item) { return mentions_parameters(item); });
    }
    if (written.is_map()) {
        return std::ranges::any_of(written.as_map(), [](const Value::Entry& entry) {
            return has_dollar(entry.key) || mentions_parameters(entry.value);
        });
    }
    return false;
}

}  // namespace

// The nearest scope wins, so an inner parameter hides an outer one of the same name.
const Value* Parameters::find(std::string_view name) const {
    const Value* value = values.find(name);
    return value || !outer ? value : outer->find(name);
}

Value Parameters::substitute(const Value& written) const {
    if (!mentions_parameters(written)) return written;
    Value result;
    if (written.is_text()) {
        result = expand(written.as_text(), *this, written.origin);
    } else if (written.is_list()) {
        result = Value::List();
        result.as_list().reserve(written.as_list().size());
        for (const Value& item : written.as_list()) result.as_list().push_back(substitute(item));
    } else if (written.is_map()) {
        result = Value::Map();
        result.as_map().reserve(written.as_map().size());
        for (const auto& [key, item] : written.as_map()) {
            // A key is a plain string without an origin, so faults in it are reported at its
            // item's place.
            result.as_map().push_back({substitute_in_key(key, item.origin), substitute(item)});
        }
    } else {
        return written;
    }
    // A parameter's value keeps the place where it was given, which is where a fault in it is mended.
    if (!result.origin.file) result.origin = written.origin;
    return result;
}

std::string Parameters::substitute_in_key(const std::string& key, const Origin& origin) const {
    if (!has_dollar(key)) return key;
    Value expanded = expand(key, *this, origin);
    expanded.origin = origin;
    // A key made of a single expression can come back as a number, and has to be turned into text
    // again.
    return expanded.is_number() ? to_text(expanded.as_number()) : expanded.as_text();
}

// Goes by kind, not by what a text says: the texts "0" and "false" are true, as they are not
// empty.
bool is_truthy(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::null: return false;
        case Value::Kind::boolean: return value.as_bool();
        case Value::Kind::text: return !value.as_text().empty();
        case Value::Kind::list: return !value.as_list().empty();
        case Value::Kind::map: return !value.as_map().empty();
        default: return value.as_number() != 0;
    }
}

}  // namespace engine
