// The Korean particles whose form follows the sound that comes before them.
#pragma once

#include <string>
#include <string_view>

namespace hasol {

enum class Particle {
  Object,   ///< 을 after a final consonant, 를 after a vowel.
  Subject,  ///< 이, 가.
  Topic,    ///< 은, 는.
  And,      ///< 과, 와.
  Toward,   ///< 으로, but 로 after a vowel and after ㄹ.
};

/// `word` followed by the form of `particle` that its end calls for, as the end is read aloud: its
/// last Hangul syllable, or its last number in Korean ("3" 삼, "10" 십, "1,000" 천, "2.5" 오) or
/// "%" (퍼센트). Colour tags, brackets, punctuation and Latin letters after them are passed over;
/// a word with nothing to read takes the form for a vowel.
std::string WithParticle(std::string_view word, Particle particle);

}  // namespace hasol
